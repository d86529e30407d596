#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"

namespace velmora {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A trigger volume that follows its object's pose and scale. It blocks no one: walls are navigation's business.
/// Two volumes notice each other when at least one is a visitor; every component on both their objects then hears.
/// SetEnabled() switches it, and switching it off fires no exit.
class Collider : public Component {
public:
    /// Reads and assigns as a bool; an assignment is heard by the trigger pass, which keeps its own copy.
    class VisitorFlag {
    public:
        explicit VisitorFlag(Collider& owner) : owner_(owner) {}
        VisitorFlag(const VisitorFlag&) = delete;
        VisitorFlag& operator=(const VisitorFlag&) = delete;
        VisitorFlag& operator=(bool on);
        operator bool() const { return on_; }  // NOLINT(google-explicit-constructor): reads as the flag it stands for

    private:
        Collider& owner_;
        bool on_ = false;
    };

    /// Set on whatever moves about and has to be noticed: the player, a stretcher, anyone who opens doors.
    VisitorFlag visitor{*this};
    /// What the overlap queries select by.
    LayerMask layer = kDefaultLayer;

    bool HasTag(std::string_view tag) const { return gameObject().HasTag(tag); }

    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center) { Resize(center_, center); }

    /// In the world.
    const Shape& shape() const;
    const ShapeBounds& bounds() const { return shape(), bounds_; }

protected:
    explicit Collider(const Vec3& center) : center_(center) {}

    template <class Measure>
    void Resize(Measure& measure, const Measure& value) {
        measure = value;
        shapeVersion_ = 0;
        Remeasure();
    }

private:
    friend class TriggerSystem;

    /// Has the trigger pass measure this volume anew at its next step.
    void Remeasure();
    virtual Shape ShapeAt(const Pose& pose) const = 0;
    void OnEnable() override;

    // The trigger pass reads the version and the bounds of every volume at each step, beside the public flags above:
    // together they share a cache line.
    mutable unsigned shapeVersion_ = 0;
    mutable ShapeBounds bounds_;
    Vec3 center_;
    mutable Shape shape_;
    /// The trigger pass's record of this volume while it is enabled, and whether a new measure is asked of it.
    std::uint64_t serial_ = 0;
    bool queued_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size = kOne, const Vec3& center = kZero) : Collider(center), size_(size) {}

    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size) { Resize(size_, size); }

private:
    Shape ShapeAt(const Pose& pose) const override;

    Vec3 size_;
};

/// Upright; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, const Vec3& center = kZero)
        : Collider(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }

private:
    Shape ShapeAt(const Pose& pose) const override;

    float radius_;
    float height_;
};

class SphereCollider final : public CapsuleCollider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = kZero) : CapsuleCollider(radius, 0, center) {}
};

/// The enabled volumes that reach into a shape, in the order they were enabled.
namespace Physics {

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation = kNoRotation,
                                  LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace velmora
