#pragma once

#include "content/kit/Palette.h"
#include "engine/ui/Sprite.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora::content {

struct RugLook {
    /// Across and in depth, in metres.
    Vec2 size{1.2f, 1.2f};
    /// What is done here, such as `ui::Sprite::Emoji("🩺")` or the item's model; may be none.
    ui::Sprite icon{};
    /// While someone is served on it.
    Color tint = palette::kCash;
    bool round = false;
};

/// Adds the floor pad of an interaction spot, as a child named "Rug" that lies on the floor at `at`.
/// It is only the picture, and it swells: the spot's trigger volume belongs on another object.
RugPlane& AddRug(GameObject& parent, Vec3 at = {}, const RugLook& look = {});
/// Adds four white corner marks round a spot of `size` metres on the floor, which keep closing in a little.
void AddCornerMarks(GameObject& parent, Vec2 size);

}  // namespace velmora::content
