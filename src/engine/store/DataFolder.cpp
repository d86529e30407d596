/*
 * Picks, creates and locks the folder for saved data. The constructor creates the folder, opens a
 * lock file in it and holds the lock through that descriptor until the destructor closes it.
 */
#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace velmora {
namespace {

// An unset variable reads the same as an empty one.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(const std::filesystem::path& application) {
    if (const auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / application;
    const auto home = FromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    return home / ".local" / "share" / application;
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    const std::string unwritable = "cannot write to the data folder " + path_.string();
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw std::system_error(error, unwritable);
    // An existing lock file can open even where no new file may be made, so the folder itself is
    // tested. When it refuses, errno stays set for the throw below.
    if (::access(path_.c_str(), W_OK) == 0) {
        lockFile_ = ::open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (lockFile_ < 0) throw std::system_error(errno, std::generic_category(), unwritable);

    // The kernel drops this lock with the process, so a killed game leaves none behind.
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFile_);
        // The destructor does not run after this throw, hence the close above.
        throw std::runtime_error("another game is already running on the data folder " + path_.string());
    }
}

DataFolder::~DataFolder() {
    ::close(lockFile_);
}

}  // namespace velmora
