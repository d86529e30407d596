#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace velmora::desktop {

/// A file of lines that never grows without limit: when it is full it becomes `<name>.1`, replacing the one before.
class BoundedLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 512 << 10;

    explicit BoundedLogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    /// A line that cannot be written is dropped: a log is not worth stopping the game for.
    void Append(std::string_view line);

private:
    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t bytes_ = 0;
    std::ofstream file_;
};

}  // namespace velmora::desktop
