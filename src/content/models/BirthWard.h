#pragma once

#include "content/kit/Model.h"

// The fourth floor's birth ward and cafeteria. Each stands on the origin with its front towards -Z (the camera); a
// bed's head is at +Z. A footprint is the floor it blocks, as (x, z) about the origin.
namespace velmora::content::models {

/// The delivery bed, high like an operating table, with its back raised, a pink sheet and side grips; the mother lies
/// at `kBirthBedLie`.
Model BirthBed(Color accent);
inline constexpr Vec2 kBirthBedFootprint{1.0f, 2.1f};
inline constexpr Vec3 kBirthBedLie{0, 0.95f, 0.1f};
/// The heartbeat monitor beside the delivery bed; its heart is apart, so that it can beat while the birth goes on.
Model BirthMonitor(Color accent);
Model MonitorHeart();
inline constexpr Vec2 kBirthMonitorFootprint{0.6f, 0.5f};
inline constexpr Vec3 kMonitorHeartAt{0, 1.38f, -0.1f};

/// A newborn's crib: a basket on a stand with a mobile of stars over it; the newborn lies at `kCribLie`.
Model Crib(Color accent);
inline constexpr Vec2 kCribFootprint{0.7f, 1.0f};
inline constexpr Vec3 kCribLie{0, 0.7f, 0};
/// The changing table where a fed baby waits, swaddled, to be fetched; it lies at `kChangingTableTop`.
Model ChangingTable(Color accent);
inline constexpr Vec2 kChangingTableFootprint{0.8f, 0.5f};
inline constexpr Vec3 kChangingTableTop{0, 0.82f, 0};

/// A mother's bed under a quilt of hearts, with a flower on the head board; she lies at `kMotherBedLie`.
Model MotherBed(Color accent);
inline constexpr Vec2 kMotherBedFootprint{1.1f, 2.1f};
inline constexpr Vec3 kMotherBedLie{0, 0.66f, 0.1f};
/// The rocking chair where a mother waits for her baby; she sits at `kRockingChairSeat`.
Model RockingChair(Color accent);
inline constexpr Vec2 kRockingChairFootprint{0.8f, 0.9f};
inline constexpr Vec3 kRockingChairSeat{0, 0.5f, 0};

/// A baby swaddled in its blanket's colour, as it is carried: one kind for each blanket and skin.
Model SwaddledBaby(Color blanket, Color skin);

/// A cafeteria table with a grown-up's chair at -X and a child's high chair at +X, both facing -Z.
Model EateryTable(Color accent);
inline constexpr Vec2 kEateryTableFootprint{1.9f, 1.3f};
inline constexpr Vec3 kEateryAdultSeat{-0.55f, 0.5f, -0.45f};
inline constexpr Vec3 kEateryChildSeat{0.55f, 0.62f, -0.45f};
inline constexpr float kEateryTableTop = 0.78f;

}  // namespace velmora::content::models
