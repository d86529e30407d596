/*
 * Works out an area's world footprint, and tells the navigation system when the area is enabled or
 * disabled.
 */
#include "engine/navigation/NavArea.h"

#include "engine/navigation/NavSystem.h"

namespace velmora {

Footprint NavArea::footprint() const {
    const Pose& pose = transform().worldPose();
    const Vec3 center = pose.TransformPoint({center_.x, 0, center_.y});
    const Vec3 right = Normalized(Flat(transform().right()));
    // A mirrored object's negative scale still gives a positive half size.
    return {{center.x, center.z}, glm::abs(size_ * Vec2(pose.scale.x, pose.scale.z)) / 2.0f, {right.x, right.z}};
}

void NavArea::OnEnable() {
    PerRun<NavSystem>().Add(*this);
}

void NavArea::OnDisable() {
    PerRun<NavSystem>().Lift(*this);
}

}  // namespace velmora
