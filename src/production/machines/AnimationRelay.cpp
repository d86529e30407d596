/*
 * Binds clip events to handlers, and supplies the small steps that those handlers are built from:
 * showing objects, running effects, and changing a liquid through its material's level and two
 * colours.
 */
#include "production/machines/AnimationRelay.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

void AnimationRelay::On(const std::string& event, std::function<void()> handler) {
    Ref(GetComponent<Animator>())->Bind(event, *this, std::move(handler));
}

void AnimationRelay::OnStartAndSpawn(const Required<ProductionMachine>& machine) {
    // The capture refers to the caller's own Required object and reads the machine through it when
    // the event fires. That object must therefore live as long as the binding, as a subclass's
    // field does and a local would not.
    On("CheckIfCanStartMakeMedicine", [&machine] { machine->StartMachineWorking(); });
    On("SpawnMedicine", [&machine] { machine->StartSpawnMedicine(); });
}

void AnimationRelay::Show(const Objects& objects, bool show) {
    for (const Ref<GameObject>& object : objects) object->SetActive(show);
}

void AnimationRelay::Play(const Effects& effects, bool play) {
    for (const Ref<ParticleSystem>& effect : effects) play ? effect->Play() : effect->Stop();
}

void AnimationRelay::SetLevel(MeshRenderer& liquid, float level) {
    liquid.material().SetFloat(Material::kFill, level);
}

Tween AnimationRelay::PourTo(MeshRenderer& liquid, float level, float seconds) {
    // This ends colour blends on the material too, so a blend meant to accompany the pour has to
    // start after it.
    tween::Kill(liquid.material());
    return tween::MaterialFloat(liquid.material(), Material::kFill, level, seconds);
}

void AnimationRelay::SetColors(MeshRenderer& liquid, const Color& surface, const Color& front) {
    liquid.material().SetColor(Material::kSurfaceColor, surface);
    liquid.material().SetColor(Material::kFrontColor, front);
}

void AnimationRelay::BlendColors(MeshRenderer& liquid, const Color& surface, const Color& front, float seconds) {
    tween::MaterialColor(liquid.material(), Material::kSurfaceColor, surface, seconds);
    tween::MaterialColor(liquid.material(), Material::kFrontColor, front, seconds);
}

}  // namespace velmora
