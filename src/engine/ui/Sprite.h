#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace velmora {
class Mesh;
}

namespace velmora::ui {

/// White silhouettes. Those with a direction point up.
enum class Shape { Box, Circle, Star, Seal, Gear, Rays, Triangle, Arrow, Cross, Plus, Check };

/// What an image shows. A cheap value; a default-made sprite is "none" and draws nothing.
struct Sprite {
    /// A model seen from its -Z side after turning it by `yaw`, looking down by `pitch` degrees.
    struct Model {
        std::shared_ptr<const Mesh> mesh;
        float yaw = 0;
        float pitch = 0;
        auto operator<=>(const Model&) const = default;
    };

    Sprite() = default;
    Sprite(Shape shape, Color color = {1, 1, 1, 1}) : picture(shape), tint(color) {}
    /// The first character of `utf8`.
    static Sprite Emoji(std::string_view utf8);
    static Sprite Emoji(char32_t character);
    static Sprite OfMesh(std::shared_ptr<const Mesh> mesh, float yaw = 25, float pitch = 25);

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(picture); }
    bool operator==(const Sprite&) const = default;

    std::variant<std::monostate, Shape, char32_t, Model> picture;
    Color tint{1, 1, 1, 1};
};

}  // namespace velmora::ui
