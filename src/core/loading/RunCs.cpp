/*
 * Attaches the build number to crash reports as soon as the component is created.
 */
#include "core/loading/RunCs.h"

#include "core/GameManager.h"
#include "services/CrashReporter.h"

namespace velmora {

void RunCs::OnCreate() {
    CrashReporter::Set("BuildNumber", GameManager::GetBuildNumber());
}

}  // namespace velmora
