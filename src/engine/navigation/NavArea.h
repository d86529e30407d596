#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/navigation/Footprint.h"

namespace velmora {

/// A rectangle on the ground that shapes the navigation mesh while it is enabled. It follows its object's position,
/// heading and scale, but counts only while it stands still.
class NavArea : public Component {
public:
    /// In the world, wherever the object is now.
    Footprint footprint() const;

protected:
    NavArea(bool walkable, const Vec2& size, const Vec2& center) : walkable_(walkable), size_(size), center_(center) {}

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;

    bool walkable_;
    Vec2 size_, center_;
    std::optional<Footprint> placed_;
    unsigned seenPose_ = 0;
    int stillFrames_ = 0;
};

/// Ground that can be walked on. Floors that touch or overlap join up. Sizes and centres are (x, z).
class NavFloor final : public NavArea {
public:
    explicit NavFloor(const Vec2& size, const Vec2& center = {}) : NavArea(true, size, center) {}
};

/// A wall or a piece of furniture, cut out of the floors. SetEnabled() switches the carving.
class NavObstacle final : public NavArea {
public:
    explicit NavObstacle(const Vec2& size, const Vec2& center = {}) : NavArea(false, size, center) {}
};

}  // namespace velmora
