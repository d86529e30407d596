#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::desktop {

struct LocalServicesOptions {
    std::filesystem::path dataFolder;
    /// Unix seconds at the engine's start; the system clock when not given.
    std::optional<std::int64_t> clock;
    /// The text that the local publisher serves; the shipped default when not given.
    std::optional<std::string> configDocument;
};

/// Gives the running engine its `Platform`: a local stand-in for each of the phone's services, and real HTTP for any
/// host that the settings name. Call it before the first scene, whose `Tessark` then starts them.
void InstallLocalServices(const LocalServicesOptions& options);

}  // namespace velmora::desktop
