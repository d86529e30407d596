/*
 * Looks up single pixels of a picture and writes it out as a PNG file.
 */
#include "desktop/render/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <string>

#include "engine/store/Files.h"

namespace velmora::desktop {
namespace {

constexpr int kChannels = 3;

}  // namespace

Color Picture::ColorAt(const Vec2& point) const {
    // Rows are stored from the top but y counts from the bottom: in a picture 100 high, y = 0
    // reads row 99.
    const std::size_t first = kChannels * static_cast<std::size_t>((height - 1 - static_cast<int>(point.y)) * width +
                                                                   static_cast<int>(point.x));
    return Color::Hex(pixels.at(first) << 16 | pixels.at(first + 1) << 8 | pixels.at(first + 2));
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::string png;
    // The encoder may deliver its output in several chunks, so each is appended. The file is not
    // touched until encoding has succeeded.
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error("cannot encode the picture " + file.string());
    }
    WriteFileAtomically(file, png);
}

}  // namespace velmora::desktop
