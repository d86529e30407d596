#pragma once

#include <filesystem>

#include "services/TessarkSettings.h"

namespace velmora::desktop {

/// Reads "services.json" in the data folder, if there is one, and then the environment, which wins: the key
/// "config_host" is also VELMORA_CONFIG_HOST. An invalid file is logged and ignored.
TessarkPlatformSettings LoadServiceSettings(const std::filesystem::path& dataFolder);

}  // namespace velmora::desktop
