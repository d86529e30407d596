#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Components that keep changing their own object's size.
namespace velmora {

/// The double beat of the one button that most wants pressing: enabling another takes the beat over.
class PressMeAnimation : public Component {
private:
    void OnEnable() override;
};

/// The same beat for ad buttons, of which one for each index may beat at a time.
class PressMeAnimationAD : public Component {
public:
    void SetIndex(int value) { index = value; }
    void SetDelay(float seconds) { delay = seconds; }

private:
    void OnEnable() override;

    int index = 1;
    float delay = 0;
};

/// Breathes in a little, for HUD arrows.
class UIArrowAnimation : public Component {
private:
    void OnCreate() override;
};

/// Breathes in across and up, for the corner marks of a spot.
class UIEnviromentCornersImage : public Component {
private:
    void OnCreate() override;
};

/// Breathes out very slightly, for buttons.
class ButtonAnimation : public Component {
private:
    void OnCreate() override;
};

/// An illness marker that swells from nothing and fades, over and over.
class DeaseasEffect : public Component {
public:
    Vec3 m_ScaleAdd = kZero;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 scale = kOne;
};

}  // namespace velmora
