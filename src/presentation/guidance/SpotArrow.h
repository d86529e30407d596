#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

namespace ui {
class Image;
}

/// On a purchase or tutorial spot: while it is enabled, an arrow on the screen's edge points to it.
class ArrowUIHelper : public Component {
public:
    enum class ArrowUIType { Purchare, Tutorial };

    static inline Event<ArrowUIHelper&> m_OnAreaEnabled;
    static inline Event<ArrowUIHelper&> m_OnAreaDisabled;

    ArrowUIType m_ArrowUIType = ArrowUIType::Purchare;

private:
    friend class SpotArrow;

    void OnEnable() override { m_OnAreaEnabled.Raise(*this); }
    void OnDisable() override { m_OnAreaDisabled.Raise(*this); }

    Ref<ui::Image> m_UiArrow;
};

/// How the arrow to a spot sits on the screen's edge.
struct EdgeArrow {
    /// From the spot's viewport position: 0 to 1 across and up, and its depth.
    static EdgeArrow To(Vec3 spot);

    Vec2 viewport;
    /// Degrees anticlockwise from straight up.
    float roll;
    float opacity;
};

/// On the HUD: the screen-edge arrows to the spots that are out of view.
class SpotArrow : public Component {
public:
    /// Each has a ui::Image on its root that points up.
    Prefab m_PurchareArrowPrefeb;
    Prefab m_TutorialArrowPrefeb;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void Add(ArrowUIHelper& spot);
    void Remove(ArrowUIHelper& spot);
    ui::Image& ArrowOf(ArrowUIHelper& spot);

    std::vector<Ref<ArrowUIHelper>> m_ArrowUiList;
};

}  // namespace velmora
