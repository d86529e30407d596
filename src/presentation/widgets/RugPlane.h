#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

namespace ui {
class Image;
}

/// The floor pad of an interaction spot: it swells and takes its tint while someone is served on it.
class RugPlane : public Component {
public:
    /// The parts that take the tint; either may be none.
    Ref<ui::Image> m_RugSprite;
    Ref<ui::Image> m_ColorRugUi;
    Color m_ColorRug;

    /// Both may be asked for every step.
    void ActivateRugPlane();
    void DiActivateRugPlane();
    /// Back to idle at once.
    void ResetRugPlane();

private:
    void OnDisable() override { ResetRugPlane(); }

    void SwellTo(float scale);
    void Tint(Color color);

    Tween swell_;
    bool lit_ = false;
};

}  // namespace velmora
