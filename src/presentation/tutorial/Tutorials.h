#pragma once

#include "engine/core/GameObject.h"

namespace velmora {

/// Holds the HUD hint that shows how to move.
class Tutorials : public Component {
public:
    Required<GameObject> m_Tutorial;

    void EnablePillowControlTutorial() { m_Tutorial->SetActive(true); }
    void DisablePillowControlTutorial() { m_Tutorial->SetActive(false); }
};

}  // namespace velmora
