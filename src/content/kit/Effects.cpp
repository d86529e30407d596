/*
 * Turns an Effect description into a ParticleSystem on a new child object. The shape picks one of
 * the flat particle meshes and the other settings are copied across one by one, so a field added
 * to Effect does nothing until AddEffect passes it on.
 */
#include "content/kit/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleShapes.h"

namespace velmora::content {
namespace {

const MeshPtr& MeshOf(Effect::Shape shape) {
    switch (shape) {
        case Effect::Shape::Disc:
            return ParticleShapes::Disc();
        case Effect::Shape::Sparkle:
            return ParticleShapes::Sparkle();
        // Leaves the switch for the return below, which also gives any value outside the enum a
        // soft disc.
        case Effect::Shape::SoftDisc:
            break;
    }
    return ParticleShapes::SoftDisc();
}

}  // namespace

ParticleSystem& AddEffect(GameObject& parent, std::string name, Vec3 at, const Effect& effect) {
    auto& particles = parent.AddChild(std::move(name), at).AddComponent<ParticleSystem>();
    particles.mesh = MeshOf(effect.shape);
    // Set for every effect, so a caller that swaps in a solid mesh has to clear it on the returned
    // system.
    particles.faceCamera = true;
    particles.colors = effect.colors;
    particles.burst = effect.burst;
    particles.rate = effect.rate;
    particles.loop = effect.loop;
    particles.startLifetime = effect.lifetime;
    particles.startSize = effect.size;
    particles.startSpeed = effect.speed;
    particles.spread = effect.spread;
    particles.emitExtent = effect.extent;
    particles.gravity = effect.gravity;
    particles.drag = effect.drag;
    particles.endScale = effect.endScale;
    particles.fadeOut = effect.fadeOut;
    return particles;
}

}  // namespace velmora::content
