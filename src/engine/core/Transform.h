#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velmora {

class Component;
class GameObject;

/// Position, rotation and scale. Scales multiply axis by axis, so a pose never shears.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Vec3 TransformPoint(const Vec3& point) const { return position + rotation * (scale * point); }
    /// An axis of scale 0 maps to 0.
    Vec3 InverseTransformPoint(const Vec3& point) const;
    Mat4 matrix() const;
};

/// The spatial side of a GameObject: its pose and its place in the hierarchy. Every Transform is a GameObject.
class Transform : public Object {
public:
    GameObject& gameObject();
    const GameObject& gameObject() const;

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    bool IsChildOf(const Transform& ancestor) const;
    /// Keeps the world pose, and makes this the last child. None detaches.
    void SetParent(Transform* parent);
    void SetParent(Transform& parent) { SetParent(&parent); }
    /// Later siblings are drawn over earlier ones on a canvas.
    void SetAsLastSibling();

    const Pose& localPose() const { return local_; }
    const Vec3& localPosition() const { return local_.position; }
    const Quat& localRotation() const { return local_.rotation; }
    const Vec3& localScale() const { return local_.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Pose& worldPose() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 worldScale() const { return worldPose().scale; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Takes the other's world position and rotation.
    void PlaceAt(const Transform& other);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - position())); }

    Vec3 TransformPoint(const Vec3& local) const { return worldPose().TransformPoint(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return worldPose().InverseTransformPoint(world); }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(rotation()) * world; }

    /// Changes whenever the world pose has, so that what is derived from it can be cached.
    unsigned poseVersion() const {
        worldPose();
        return poseVersion_;
    }

    /// From now on `poseWatcher` hears of the watcher, one of this object's components, each time the object's world
    /// pose changes after having been read. What caches something derived from the pose then needs to look again
    /// only at what it heard of, and a move costs nothing to an object with no watcher.
    void WatchPose(Component& watcher);
    /// The one listener to watched poses, or none.
    static inline void (*poseWatcher)(Component& watcher) = nullptr;

private:
    friend class GameObject;

    Transform() = default;

    void Link(GameObject* parent);
    void MarkStale();
    void Refresh() const;

    Pose local_;
    mutable Pose world_;
    mutable unsigned poseVersion_ = 0;
    mutable bool stale_ = true;
    std::vector<Component*> poseWatchers_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
};

}  // namespace velmora
