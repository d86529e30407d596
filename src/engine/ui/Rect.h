#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Area.h"

namespace velmora::ui {

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeftEdge{0, 0.5f}, kRightEdge{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

/// Where a widget lies in its parent's rectangle, in canvas units with Y up: `{{0, -40}, {200, 56}, kTop}`.
struct Placement {
    Vec2 position{0};  ///< From the anchor to the pivot.
    Vec2 size{0};
    Vec2 anchor = kCenter;  ///< A point of the parent.
    Vec2 pivot = kCenter;   ///< The widget's own point that is its object's origin, about which it scales and turns.
    Vec2 stretch{0};        ///< The share of the parent's size that is added to `size`.
};

/// Fills the parent, less a margin all round.
constexpr Placement Stretched(float margin = 0) {
    return {.size = {-2 * margin, -2 * margin}, .stretch = {1, 1}};
}

/// Gives an object a rectangle that follows its parent's. Its position is the object's own, so any tween may move it.
class Rect final : public Component {
public:
    /// The object's rectangle; one of no size is added if it has none.
    static Rect& Of(GameObject& object);

    void Place(const Placement& placement);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    /// About the object's origin, before its scale.
    Area area() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

private:
    void OnEnable() override { TellLayout(); }
    void OnDisable() override { TellLayout(); }

    Area parentArea() const;
    Vec2 anchorPoint() const { return inside_.min + anchor_ * inside_.size(); }
    void FollowParent();
    void PassOnResize();
    void TellLayout() const;

    Vec2 size_{0};
    Vec2 anchor_ = kCenter;
    Vec2 pivot_ = kCenter;
    Vec2 stretch_{0};
    Area inside_;  // The parent's area when it was last followed.
};

/// A new last child with a rectangle.
GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement = {});

/// A new last child with a rectangle and a T: `Add<Image>(card, "Icon", {{0, 20}, {64, 64}})`.
template <class T, class Parent>
T& Add(Parent& parent, std::string name, const Placement& placement = {}) {
    auto& child = AddRect(parent.gameObject(), std::move(name), placement);
    return child.template AddComponent<T>();
}

}  // namespace velmora::ui
