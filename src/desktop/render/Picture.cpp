#include "desktop/render/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace velmora::desktop {
namespace {

constexpr int kChannels = 3;

}  // namespace

Color Picture::ColorAt(const Vec2& point) const {
    const std::size_t first =
        kChannels * ((height - 1 - static_cast<int>(point.y)) * width + static_cast<int>(point.x));
    return Color::Hex(pixels.at(first) << 16 | pixels.at(first + 1) << 8 | pixels.at(first + 2));
}

void Picture::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

}  // namespace velmora::desktop
