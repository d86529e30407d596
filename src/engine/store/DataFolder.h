#pragma once

#include <filesystem>

namespace velmora {

/// The folder that holds everything a game saves. While this object lives no other game can use the folder.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<application>`, or its usual place under `$HOME`.
    static std::filesystem::path DefaultPath(const std::filesystem::path& application);

    /// Creates and locks the folder. Throws `std::runtime_error`, with a line fit to show the player, when the
    /// folder cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lockFile_ = -1;
};

}  // namespace velmora
