/*
 * Turns collider sizes and object poses into world shapes, which are kept until the pose version
 * changes. A new size or visitor flag queues an enabled collider with the trigger pass, which also
 * answers the overlap queries.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/TriggerSystem.h"

namespace velmora {

const Shape& Collider::shape() const {
    // Resize() sets shapeVersion_ to 0, which forces a new measure for an object that has not
    // moved.
    if (const unsigned version = transform().poseVersion(); version != shapeVersion_) {
        shape_ = ShapeAt(transform().worldPose());
        bounds_ = BoundsOf(shape_);
        shapeVersion_ = version;
    }
    return shape_;
}

void Collider::OnEnable() {
    PerRun<TriggerSystem>().Add(*this);
}

void Collider::Remeasure() {
    if (whileEnabled()) PerRun<TriggerSystem>().Queue(*this);
}

Collider::VisitorFlag& Collider::VisitorFlag::operator=(bool on) {
    on_ = on;
    owner_.Remeasure();
    return *this;
}

Shape BoxCollider::ShapeAt(const Pose& pose) const {
    // A mirrored scale must not give a negative half size: size 2 at scale -3 gives 3.
    return BoxShape{pose.TransformPoint(center()), glm::abs(size_ * pose.scale) / 2.0f, pose.rotation};
}

Shape CapsuleCollider::ShapeAt(const Pose& pose) const {
    const Vec3 scale = glm::abs(pose.scale);
    const float radius = radius_ * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave 0.5 m each way from the middle. Where the caps use up the
    // height, as in a sphere collider with height 0, the ends meet.
    const Vec3 half = pose.rotation * kUp * std::max(height_ * scale.y / 2 - radius, 0.0f);
    const Vec3 middle = pose.TransformPoint(center());
    return CapsuleShape{middle - half, middle + half, radius};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return PerRun<TriggerSystem>().Overlapping(CapsuleShape{center, center, radius}, layers);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation,
                                           LayerMask layers) {
    return PerRun<TriggerSystem>().Overlapping(BoxShape{center, halfSize, rotation}, layers);
}

}  // namespace velmora
