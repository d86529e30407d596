#pragma once

#include <span>

#include "engine/core/Math.h"

namespace velmora::content {

class Floor;

/// Where a billboard stands, and which way its face looks.
struct BannerSpot {
    Vec3 at;
    float yaw = 180;
    /// Of the whole billboard, posts and all.
    float scale = 1;
};

/// The floor's billboards, numbered in the order given, under the floor's banner manager.
void AddAdBanners(Floor& floor, std::span<const BannerSpot> spots);

}  // namespace velmora::content
