#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Animator;

/// A sliding door that stays open while anyone is in its volume.
class DoorLab : public Component {
public:
    Required<Animator> m_Animator;

    void EnterLab();
    void ExitLab();

private:
    /// The characters inside.
    int index = 0;
};

}  // namespace velmora
