#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// Makes the ui::Button on its object give way under a press.
class UIButtonScaleAnim : public Component {
public:
    float scaleFrom = 1;
    float scaleTo = 0.9f;
    float scaleTime = 0.1f;
    Ease ease = Ease::InSine;
    bool ignoreTimeScale = false;
    /// What is scaled; the button itself when not set.
    Ref<Transform> target;
    /// Whether the object's Animator, if it has one, rests during a press.
    bool restartAnimation = true;
    bool m_DisableUiButtonScaleAnim = false;

private:
    void OnEnable() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerOver(bool over);
    void ScaleTo(float scale, float seconds);
    void RunAnimator(bool run) const;

    Tween activeTween;
    bool down = false;
};

}  // namespace velmora
