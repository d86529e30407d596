#pragma once

#include <string>
#include <vector>

#include "services/publisher/OrvelinLocalization.h"
#include "services/publisher/RemoteGameConfig.h"

namespace velmora {

/// A configuration document. Every key is optional, and keys it does not know are ignored.
struct OrvelinRemoteJSONConfig {
    /// Throws `std::runtime_error` unless the whole text is sound.
    static OrvelinRemoteJSONConfig Parse(const std::string& text);

    RemoteGameConfig game_config;
    bool debug = false;
    bool mediation_debugger = false;
    std::vector<LocalizationData> localization;
    std::string version;
};

}  // namespace velmora
