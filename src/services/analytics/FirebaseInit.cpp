/*
 * Checks the analytics back end's dependencies on the first frame and, if there is no problem,
 * opens the queue through which built events are sent.
 */
#include "services/analytics/FirebaseInit.h"

#include "engine/core/Time.h"
#include "services/Tessark.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FirebaseEventBuilder.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {

void FirebaseInit::OnFirstFrame() {
    Platform::Get().analytics->CheckDependencies([](const std::optional<std::string>& problem) {
        if (problem) {
            const std::runtime_error failure("Could not resolve the analytics back end's dependencies: " + *problem);
            return Tessark::LogError(failure.what(), &failure);
        }
        if (Orvelin::debugDevice()) Platform::Get().analytics->EnableDebugLog();
        // The flag alone sends nothing: the backlog leaves with the next LogEvent. It must be set
        // before the event below is tracked, or that event would wait too.
        PerRun<FirebaseEventQueue>().FirebaseReady = true;
        Tessark::Log("Analytics back end ready");
        if (Tessark::Initialized()) Tessark::Analytics().TrackEvent(FirebaseInitEvent{Time::realNow()});
    });
}

}  // namespace velmora
