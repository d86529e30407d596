/*
 * Makes the keyframes, clips and particle settings from which machines are put together. Working
 * marks a clip's start with the whirr event, HandingOut adds product events to such a clip, and
 * TippedIn ends an ingredient's clip with a question to the machine. AddHum binds the sound to the
 * same whirr name, so clips and sound meet through that one string.
 */
#include "content/machines/Clips.h"

#include "content/audio/SoundBank.h"
#include "content/kit/Palette.h"
#include "content/machines/MachineRig.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleShapes.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/audio/AnimationSound.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr const char* kWhirr = "Whirr";

}  // namespace

std::vector<AnimationKey> Strokes(float seconds, int times, float travel) {
    std::vector<AnimationKey> keys{{0, kZero}};
    const float period = seconds / static_cast<float>(times);
    for (int stroke = 0; stroke < times; ++stroke) {
        const float start = period * static_cast<float>(stroke);
        keys.push_back({start + 0.4f * period, {0, -travel, 0}, Ease::InQuad});
        keys.push_back({start + period, kZero, Ease::OutQuad});
    }
    return keys;
}

std::vector<AnimationKey> Spin(float seconds, Vec3 degrees) {
    return {{0, kZero}, {seconds, degrees, Ease::Linear}};
}

AnimationClip Working(const char* name, float seconds) {
    return AnimationClip(name, seconds).Fire(0, kWhirr);
}

AnimationClip HandingOut(const char* name, const char* event) {
    AnimationClip clip = Working(name, kWorkClipSeconds);
    for (int product = 0; product < kOneByOne; ++product) {
        // The 5 s clip gets its events at 0.8, 2.03, 3.27 and 4.5 s, which leaves half a second
        // after the last. Dividing by kOneByOne - 1 needs a batch of at least two.
        clip.Fire(0.8f + (kWorkClipSeconds - 1.3f) * static_cast<float>(product) / (kOneByOne - 1), event);
    }
    return clip;
}

AnimationClip TippedIn(const char* name, const char* check) {
    constexpr float kPour = 1.2f;
    return AnimationClip(name, kPour).Fire(kPour, check);
}

ParticleSystem& Droplets(ParticleSystem& drops, Color color) {
    drops.mesh = ParticleShapes::SoftDisc();
    drops.faceCamera = true;
    drops.colors = {color, Lighter(color, 0.3f)};
    drops.loop = true;
    drops.rate = 30;
    drops.startLifetime = {0.3f, 0.5f};
    drops.startSize = {0.05f, 0.1f};
    drops.startSpeed = {0.2f, 0.5f};
    drops.direction = -kUp;
    drops.spread = 15;
    drops.gravity = 2;
    drops.endScale = 0.5f;
    return drops;
}

ParticleSystem& Steam(ParticleSystem& steam, Color color) {
    steam.mesh = ParticleShapes::SoftDisc();
    steam.faceCamera = true;
    steam.colors = {color.WithAlpha(0.8f), palette::kWhite.WithAlpha(0.6f)};
    steam.loop = true;
    steam.rate = 12;
    steam.startLifetime = {0.8f, 1.3f};
    steam.startSize = {0.12f, 0.22f};
    steam.startSpeed = {0.3f, 0.6f};
    steam.direction = kUp;
    steam.spread = 20;
    steam.endScale = 2;
    return steam;
}

ParticleSystem& Flames(ParticleSystem& flames) {
    flames.mesh = ParticleShapes::SoftDisc();
    flames.faceCamera = true;
    flames.colors = {palette::kYellow, palette::kOrange, palette::kRed};
    flames.loop = true;
    flames.rate = 40;
    flames.startLifetime = {0.2f, 0.4f};
    flames.startSize = {0.08f, 0.14f};
    flames.startSpeed = {0.4f, 0.8f};
    flames.direction = kUp;
    flames.spread = 25;
    flames.emitExtent = {0.2f, 0, 0.2f};
    flames.endScale = 0;
    return flames;
}

void AddHum(MachineRig& rig) {
    auto& sound = rig.model.AddComponent<AnimationSound>();
    // The model must have its Animator before this runs. The sound is captured by reference and
    // lives on the same model as that Animator.
    rig.model.GetComponent<Animator>()->Bind(kWhirr, sound, [&sound] { sound.Sfx3D(SoundBank().whirr); });
}

}  // namespace velmora::content
