#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

/// Lets a clip start and stop effects.
class ActivateAnimParticals : public AnimationRelay {
public:
    Effects m_ParticalSystems;

private:
    void OnCreate() override {
        On("ActivateParticals", [this] { Play(m_ParticalSystems, true); });
        On("DisableParticalSystem", [this] { Play(m_ParticalSystems, false); });
    }
};

/// The same under other event names, for a second set of effects on one model.
class ActivatePillParticals : public AnimationRelay {
public:
    Effects m_ParticalSystems;

private:
    void OnCreate() override {
        On("ActivateParticalsPill", [this] { Play(m_ParticalSystems, true); });
        On("DisableParticalSystemPill", [this] { Play(m_ParticalSystems, false); });
    }
};

}  // namespace velmora
