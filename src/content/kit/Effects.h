#pragma once

#include <string>
#include <vector>

#include "engine/graphics/ParticleSystem.h"

namespace velmora::content {

/// How a particle effect in the world looks and moves: `AddEffect(crate, "Dust", {0, 0.4f, 0}, {.burst = 20})`.
/// Flat shapes face the camera; a mesh of one's own does not.
struct Effect {
    enum class Shape { SoftDisc, Disc, Sparkle };

    Shape shape = Shape::SoftDisc;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0;
    bool loop = false;
    ParticleSystem::Range lifetime = 1;
    ParticleSystem::Range size = 0.3f;
    ParticleSystem::Range speed = 1;
    /// The half angle of the cone about +Y that particles leave in: 180 is every way.
    float spread = 180;
    Vec3 extent = kZero;
    float gravity = 0;
    float drag = 0;
    float endScale = 0;
    bool fadeOut = false;
};

/// A child at `at` with the effect, which waits for Play() unless it loops.
ParticleSystem& AddEffect(GameObject& parent, std::string name, Vec3 at, const Effect& effect);

}  // namespace velmora::content
