/*
 * Holds a request in a routine until the level-up panel is hidden or absent, then raises the
 * event.
 */
#include "liveops/GambleController.h"

namespace velmora {

void GambleController::ActivateGamblePopUp() {
    StartRoutine(OpenAfterLevelUpPanel());
}

Routine GambleController::OpenAfterLevelUpPanel() {
    co_await Until([this] { return !m_LevelUpPanel || !m_LevelUpPanel->activeInHierarchy(); });
    m_OpenGamblePopUp.Raise();
}

}  // namespace velmora
