#pragma once

#include "engine/graphics/Mesh.h"

/// Flat, white, unlit shapes one unit across, for particles that face the camera.
namespace velmora::ParticleShapes {

/// A puff of steam or dust: solid in the middle, fading to its rim.
const MeshPtr& SoftDisc();
/// A drop, a bubble or a speck.
const MeshPtr& Disc();
/// A four-pointed twinkle.
const MeshPtr& Sparkle();

}  // namespace velmora::ParticleShapes
