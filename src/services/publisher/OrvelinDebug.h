#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace velmora {

/// Forwards unhandled errors to the publisher, though not one for every frame of a fault that repeats.
class OrvelinDebug final : public Component {
private:
    void OnEnable() override;
    void LogCallback(LogLevel level, const std::string& message);

    std::optional<double> lastEventTimestamp_;
};

}  // namespace velmora
