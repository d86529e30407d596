/*
 * Appends lines to a log file and keeps a running byte count, so that a full file is moved aside
 * before the next line goes in.
 */
#include "desktop/services/BoundedLogFile.h"

namespace velmora::desktop {

BoundedLogFile::BoundedLogFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), file_(path_, std::ios::app) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error) bytes_ = size;
}

void BoundedLogFile::Append(std::string_view line) {
    // The newline counts too: with a limit of 10 and 5 bytes written, a 4-character line fits
    // exactly and a 5-character one starts a new file.
    if (bytes_ + line.size() >= maxBytes_) {
        std::error_code ignored;
        std::filesystem::rename(path_, path_.string() + ".1", ignored);
        file_ = std::ofstream(path_, std::ios::trunc);
        bytes_ = 0;
    }
    // A stream that has failed once ignores further output until its state is cleared.
    file_.clear();
    file_ << line << '\n' << std::flush;
    bytes_ += line.size() + 1;
}

}  // namespace velmora::desktop
