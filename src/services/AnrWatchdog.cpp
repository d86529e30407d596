/*
 * Starts the platform watchdog and notes the start in the log and the crash report keys; a
 * standard exception thrown on the way is logged and goes no further.
 */
#include "services/AnrWatchdog.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "services/CrashReporter.h"
#include "services/Tessark.h"
#include "services/platform/Platform.h"

namespace velmora {

void AnrWatchdog::Initialize(int timeout) {
    try {
        const bool detected = Platform::Get().watchdog->Initialize(timeout);
        Tessark::Log(fmt::format("ANR Watchdog initialized with timeout [{}]", timeout));
        CrashReporter::Set("ANR Watchdog", fmt::format("{:.1f}", Time::realNow()));
        // The cause is built here only so that the error carries an exception; nothing is thrown.
        if (detected) {
            const std::runtime_error cause("ANR");
            Tessark::LogError("ANR Detected", &cause);
        }
    } catch (const std::exception& failure) {
        Tessark::LogError("ANR Watchdog initialization failure", &failure);
    }
}

}  // namespace velmora
