/*
 * Reads whole files and replaces them in one step. A write goes to a temporary file beside the
 * target, which takes the real name only after its bytes are synced.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace velmora {
namespace {

// One call may take only part: of 10 bytes, 4 written leave 6 for the next round. An interrupted
// call is repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    // A directory can open as a stream, so it is ruled out here. An empty file gives an empty
    // string, not nothing.
    if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::string temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL insists on a new file, hence the unlink of any leftover first.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool replaced = file >= 0 && WriteAll(file, contents) && ::fsync(file) == 0 &&
                          std::rename(temporary.c_str(), path.c_str()) == 0;
    // Kept before close and unlink can overwrite it.
    const int error = errno;
    if (file >= 0) ::close(file);
    if (replaced) return;
    ::unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

}  // namespace velmora
