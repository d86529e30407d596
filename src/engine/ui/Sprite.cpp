/*
 * Builds picture sprites, and yields the empty sprite for an empty text or a null mesh.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/RichText.h"

namespace velmora::ui {

Sprite Sprite::Emoji(std::string_view utf8) {
    // TakeCharacter needs a non-empty text; it shortens this function's own view, not the
    // caller's.
    return utf8.empty() ? Sprite() : Emoji(TakeCharacter(utf8));
}

Sprite Sprite::Emoji(char32_t character) {
    Sprite sprite;
    sprite.picture = character;
    return sprite;
}

Sprite Sprite::OfMesh(std::shared_ptr<const Mesh> mesh, float yaw, float pitch) {
    Sprite sprite;
    if (mesh) sprite.picture = Model{std::move(mesh), yaw, pitch};
    return sprite;
}

}  // namespace velmora::ui
