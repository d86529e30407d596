#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// How one renderer shows its mesh. Each renderer has its own, so a change never affects another.
class Material : public Object {
public:
    // A liquid's properties.
    static constexpr std::string_view kFill = "_Fill";
    static constexpr std::string_view kSurfaceColor = "_SurfaceColor";
    static constexpr std::string_view kFrontColor = "_FrontColor";

    /// Multiplies the mesh's own colours; alpha below 1 makes the whole mesh see-through.
    Color color;
    /// Shows exact colours, whatever the light.
    bool unlit = false;

    /// 0 until set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// White until set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);

    /// Shows the mesh, one closed body, as a liquid cut off at a level surface. The surface rises from the mesh's
    /// bottom to its top as "_Fill" goes from `fillWhenEmpty` to `fillWhenFull`. It starts full.
    void SetLiquid(float fillWhenEmpty, float fillWhenFull, const Color& surface, const Color& front);
    bool isLiquid() const { return fillRange_.has_value(); }
    /// A liquid's height, 0 to 1.
    float filledShare() const;

private:
    struct FillRange {
        float empty;
        float full;
    };

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::optional<FillRange> fillRange_;
};

// The material is the target of these: tween::Kill(material) stops them.
namespace tween {

Tween MaterialFloat(Material& material, std::string_view name, float value, float seconds);
Tween MaterialColor(Material& material, std::string_view name, const Color& value, float seconds);
Tween Tint(Material& material, const Color& color, float seconds);
Tween Fade(Material& material, float alpha, float seconds);

}  // namespace tween
}  // namespace velmora
