#pragma once

#include "engine/core/Component.h"

namespace velmora {

class GameManager;
class Taxi;

/// Starts the intro on the very first play, and locks the hospital for it. The intro ends when the player is shown at
/// the drop-off point, and then the progression starts.
class TutorialManager : public Component {
public:
    Required<Taxi> m_Taxi;
    Required<GameObject> m_DoorLock;
    Required<GameObject> m_MapLock;

    void TutorialActivation();

private:
    /// The game state may be built after this, so it is looked up once the scene stands.
    void OnSceneReady() override;

    void EndOfIntro();

    Ref<GameManager> gameManager;
};

}  // namespace velmora
