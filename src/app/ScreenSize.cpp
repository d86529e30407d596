/*
 * Parses the size with stream extraction and rejects it unless the whole text was used and both
 * sides are in range.
 */
#include "app/ScreenSize.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

}  // namespace

glm::ivec2 ParseScreenSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char between = 0;
    stream >> size.x >> between >> size.y;
    // Clamping 540x100 gives 540x180, which differs, so it is refused; a trailing space fails the
    // eof test.
    if (stream.fail() || !stream.eof() || between != 'x' || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw std::invalid_argument(fmt::format("'{}' is no screen size: give WIDTHxHEIGHT, each from {} to {}", text,
                                                kShortestSide, kLongestSide));
    }
    return size;
}

}  // namespace velmora
