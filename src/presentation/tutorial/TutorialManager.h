#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Taxi;

/// Starts the intro on the very first play, and locks the hospital for it.
class TutorialManager : public Component {
public:
    Required<Taxi> m_Taxi;
    Required<GameObject> m_DoorLock;
    Required<GameObject> m_MapLock;

    void TutorialActivation();

private:
    void OnEnable() override;
};

}  // namespace velmora
