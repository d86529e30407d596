#pragma once

#include <filesystem>
#include <string>

namespace velmora {

/// Who this install is, where it came from and whether it has paid ads away: the content of the settings file.
struct OrvelinSavedSettings {
    /// A missing file gives the starting values; so does an invalid one, which is logged.
    static OrvelinSavedSettings Load(const std::filesystem::path& path);
    /// A failure is logged, and leaves the earlier file whole.
    void Save(const std::filesystem::path& path) const;

    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool noads = false;
};

}  // namespace velmora
