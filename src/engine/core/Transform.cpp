/*
 * Keeps each object's local pose as the truth and derives its world pose on demand. Every setter
 * ends in MarkStale, which flags the whole subtree, and Refresh later recomputes a world pose from
 * the parent's. World-space setters convert into the parent's space first, so they depend on the
 * parent's current pose. Link is where the parent pointer and the parent's child list change
 * together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace velmora {
namespace {

constexpr float kSmallestScale = 1e-6f;

/// Axis by axis; where the divisor has collapsed there is no answer, and `otherwise` stands in.
Vec3 Divide(const Vec3& value, const Vec3& scale, const Vec3& otherwise) {
    Vec3 result = otherwise;
    for (int axis = 0; axis < 3; ++axis) {
        // The absolute value lets negative, mirroring scales divide normally.
        if (std::abs(scale[axis]) > kSmallestScale) result[axis] = value[axis] / scale[axis];
    }
    return result;
}

}  // namespace

Vec3 Pose::InverseTransformPoint(const Vec3& point) const {
    // Undoes position, then rotation, then scale. With position 10, scale 2 and no rotation, 14
    // becomes (14 - 10) / 2 = 2. A collapsed axis gives 0.
    return Divide(glm::conjugate(rotation) * (point - position), scale, kZero);
}

Mat4 Pose::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

GameObject& Transform::gameObject() {
    return static_cast<GameObject&>(*this);
}

const GameObject& Transform::gameObject() const {
    return static_cast<const GameObject&>(*this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* parent) {
    if (parent == parent_ || destroyed()) return;
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, on which the
    // recursive walks up and down depend.
    if (parent && (parent == this || parent->IsChildOf(*this) || parent->destroyed())) {
        throw std::logic_error("'" + gameObject().name() + "' cannot go under '" + parent->gameObject().name() + "'");
    }
    // Must be read before Link, after which the world pose would follow from the new parent.
    const Pose world = worldPose();
    Link(parent ? &parent->gameObject() : nullptr);
    SetPosition(world.position);
    SetRotation(world.rotation);
    // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally. On an axis where the
    // parent has collapsed, the old local scale stays.
    SetLocalScale(parent ? Divide(world.scale, parent->worldScale(), local_.scale) : world.scale);
    gameObject().RefreshActivity();
}

void Transform::SetAsLastSibling() {
    // Linking to the same parent removes the object from the child list and appends it again; a
    // root is only marked stale.
    Link(parent_);
}

void Transform::SetLocalPose(const Pose& pose) {
    local_ = pose;
    MarkStale();
}

void Transform::SetLocalPosition(const Vec3& position) {
    local_.position = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    local_.rotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    local_.scale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // Inverts the product in Refresh; normalizing keeps rounding from building up over repeated
    // calls.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation);
}

// Copies position and rotation only; the scale stays as it was.
void Transform::PlaceAt(const Transform& other) {
    const Pose target = other.worldPose();
    SetPosition(target.position);
    SetRotation(target.rotation);
}

void Transform::Link(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, &gameObject());
    parent_ = parent;
    if (parent_) parent_->children_.push_back(&gameObject());
    MarkStale();
}

void Transform::WatchPose(Component& watcher) {
    if (std::ranges::find(poseWatchers_, &watcher) == poseWatchers_.end()) poseWatchers_.push_back(&watcher);
}

void Transform::MarkStale() {
    // A stale transform has only stale descendants, so a limb that nobody looks at costs nothing to move.
    if (stale_) return;
    // Set before the watchers are called, so a watcher that moves this transform again does not
    // recurse. Watchers hear of the first change only, until Refresh clears the flag.
    stale_ = true;
    if (poseWatcher) {
        for (Component* watcher : poseWatchers_) poseWatcher(*watcher);
    }
    for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
    if (parent_) {
        const Pose& above = parent_->worldPose();
        // Scales multiply axis by axis, without regard to the local rotation, so a world pose
        // never holds shear.
        world_ = {above.TransformPoint(local_.position), above.rotation * local_.rotation, above.scale * local_.scale};
    } else {
        world_ = local_;
    }
    // Counts every recomputation, even one that yields the same pose.
    ++poseVersion_;
    stale_ = false;
}

}  // namespace velmora
