#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// A sign that a scene hook pops in.
class CommingSoonLabel : public Component {
public:
    void ActivateLabel();
};

/// An object that a scene hook switches off.
class DisableMoneyText : public Component {
public:
    void DisableObject();
};

}  // namespace velmora
