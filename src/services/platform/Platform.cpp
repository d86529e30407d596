/*
 * Gives out the run's one Platform and works out the current Unix time from the engine's clock.
 */
#include "services/platform/Platform.h"

#include "engine/core/Time.h"

namespace velmora {

Platform& Platform::Get() {
    return PerRun<Platform>();
}

std::int64_t Platform::DeviceTime() const {
    // The tolerance is added before the cast drops the fraction, so a time a hair short of a whole
    // second counts as that second.
    return device.clockAtStart + static_cast<std::int64_t>(Time::realNow() + Time::kTolerance);
}

}  // namespace velmora
