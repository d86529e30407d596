#pragma once

#include "content/kit/Model.h"

// The ground floor's amenities: toilets and the pharmacy counter. Each stands on the origin with its front towards
// -Z (the camera); a footprint is the floor it blocks, as (x, z) about the origin.
namespace velmora::content::models {

/// A toilet in an open-fronted cubicle: side panels in the accent colour, a cistern against the back wall and a roll
/// holder on the right panel. Whoever uses it sits at `kToiletSeat`, facing -Z.
Model ToiletStall(Color accent);
inline constexpr Vec2 kToiletStallFootprint{1.5f, 1.5f};
inline constexpr Vec3 kToiletSeat{0, 0.42f, 0.15f};
/// Where the roll hangs, on its holder.
inline constexpr Vec3 kToiletRollAt{0.6f, 0.62f, 0.1f};

/// The pharmacy's counter of `piles` bays, `kCounterBay` wide each, with a pharmacist's cabinet behind; items are
/// piled on the top at `kCounterTop`.
Model PharmacyCounter(Color accent, int piles);
inline constexpr float kCounterBay = 1.4f;
inline constexpr float kCounterDepth = 0.7f;
inline constexpr float kCounterTop = 0.92f;

}  // namespace velmora::content::models
