#include "core/GameManager.h"

#include "core/TessarkConfig.h"
#include "services/publisher/Orvelin.h"

namespace velmora {

std::string GameManager::GetVersionString() {
    return "v" + Orvelin::appVersion() + " (" + GetBuildNumber() + ")";
}

bool GameManager::IsInterstitialAvalableByLevel() const {
    return m_HowMuchObjectUnlocked >= Tunables().InterstitialFromLevel;
}

// The start-up and the saved record are still to come; until then the game state only answers what it holds.
void GameManager::OnCreate() {}
void GameManager::OnEnable() {}
void GameManager::OnFirstFrame() {}

SaveState GameManager::CaptureState() const {
    return {};
}

void GameManager::RestoreState(const SaveState& /*state*/) {}

}  // namespace velmora
