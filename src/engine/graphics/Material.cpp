/*
 * Stores a material's named numbers and colours, derives a liquid's level from them and builds
 * tweens that change them. A liquid's level is the plain "_Fill" number read against the range
 * that SetLiquid recorded, so a MaterialFloat tween on that name also moves filledShare.
 */
#include "engine/graphics/Material.h"

#include <stdexcept>

namespace velmora {

float Material::GetFloat(std::string_view name) const {
    // Looks up without inserting, so asking for an unset name leaves the map as it was.
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? Color{} : found->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    colors_[std::string(name)] = value;
}

void Material::SetLiquid(float fillWhenEmpty, float fillWhenFull, const Color& surface, const Color& front) {
    // Equal levels would make filledShare divide by zero. The check comes before any change, so a
    // refused call leaves the material untouched.
    if (fillWhenEmpty == fillWhenFull) throw std::invalid_argument("A liquid's empty and full levels must differ");
    fillRange_ = {fillWhenEmpty, fillWhenFull};
    SetFloat(kFill, fillWhenFull);
    SetColor(kSurfaceColor, surface);
    SetColor(kFrontColor, front);
}

float Material::filledShare() const {
    if (!fillRange_) return 0;
    // Also works when the full level is the lower one: from 0.5 empty to -0.5 full, a fill of 0.25
    // gives -0.25 / -1 = 0.25.
    return Clamp01((GetFloat(kFill) - fillRange_->empty) / (fillRange_->full - fillRange_->empty));
}

namespace tween {

Tween MaterialFloat(Material& material, std::string_view name, float value, float seconds) {
    // The name is copied into both lambdas, since they may run after the caller's text is gone.
    // The material is held by reference.
    return To(
        material, [&material, name = std::string(name)] { return material.GetFloat(name); },
        [&material, name = std::string(name)](float now) { material.SetFloat(name, now); }, value, seconds);
}

Tween MaterialColor(Material& material, std::string_view name, const Color& value, float seconds) {
    return To(
        material, [&material, name = std::string(name)] { return material.GetColor(name); },
        [&material, name = std::string(name)](const Color& now) { material.SetColor(name, now); }, value, seconds);
}

Tween Tint(Material& material, const Color& color, float seconds) {
    return To(
        material, [&material] { return material.color; }, [&material](const Color& now) { material.color = now; },
        color, seconds);
}

// Writes alpha alone and leaves the other channels as they are, whereas Tint writes all of the
// colour, alpha included.
Tween Fade(Material& material, float alpha, float seconds) {
    return To(
        material, [&material] { return material.color.a; }, [&material](float now) { material.color.a = now; }, alpha,
        seconds);
}

}  // namespace tween
}  // namespace velmora
