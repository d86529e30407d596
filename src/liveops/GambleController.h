#pragma once

#include "core/SingletonBase.h"

namespace velmora {

/// The upgrade-card pick offered at each level-up of the player. So far only its request is here: the cards
/// themselves answer m_OpenGamblePopUp.
class GambleController : public SingletonBase<GambleController> {
public:
    /// Raised when the pick may open.
    Event<> m_OpenGamblePopUp;
    /// The floor's level-up panel: the pick never opens over it.
    Ref<GameObject> m_LevelUpPanel;

    /// Opens the pick once the level-up panel is closed.
    void ActivateGamblePopUp();

private:
    Routine OpenAfterLevelUpPanel();
};

}  // namespace velmora
