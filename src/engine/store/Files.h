#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes under a temporary name and renames, so a crash leaves the old file or the new one. Only the owner can
/// read the result. Throws `std::system_error` and leaves the old file as it was when it cannot.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace velmora
