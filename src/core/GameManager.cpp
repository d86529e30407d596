#include "core/GameManager.h"

#include "services/publisher/Orvelin.h"

namespace velmora {

std::string GameManager::GetVersionString() {
    return "v" + Orvelin::appVersion() + " (" + GetBuildNumber() + ")";
}

}  // namespace velmora
