/*
 * Takes the single listener slot of SirenaManager's countdown notification on creation, and shows
 * or hides the HUD timer as an ad-bought buff starts or ends.
 */
#include "liveops/rush/RushHourWatchAddBuffTimer.h"

#include "engine/core/GameObject.h"
#include "liveops/rush/SirenaManager.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

void RushHourWatchAddBuffTimer::OnCreate() {
    m_SirenaManager->m_RushHourButtonActivation.Set(
        *this, [this](bool show, int seconds) { ActivateDiactivateWatchAdBuffTime(show, seconds); });
}

void RushHourWatchAddBuffTimer::ActivateDiactivateWatchAdBuffTime(bool show, int seconds) {
    m_WatchAdBuff->SetActive(show);
    // When hiding, the seconds are ignored.
    if (show) m_UITextTimer->InitTimer(seconds);
}

}  // namespace velmora
