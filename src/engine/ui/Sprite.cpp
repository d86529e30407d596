#include "engine/ui/Sprite.h"

#include "engine/ui/RichText.h"

namespace velmora::ui {

Sprite Sprite::Emoji(std::string_view utf8) {
    Sprite sprite;
    if (!utf8.empty()) sprite.picture = TakeCharacter(utf8);
    return sprite;
}

Sprite Sprite::OfMesh(std::shared_ptr<const Mesh> mesh, float yaw, float pitch) {
    Sprite sprite;
    if (mesh) sprite.picture = Model{std::move(mesh), yaw, pitch};
    return sprite;
}

}  // namespace velmora::ui
