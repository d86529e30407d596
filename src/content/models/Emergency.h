#pragma once

#include "content/kit/Model.h"

// The emergency department's vehicles and furniture. Each stands on the origin with its front towards -Z, except the
// ambulance, which drives along +Z.
namespace velmora::content::models {

/// A white ambulance with a red stripe and cross, long along +Z; its wheels and roof lights are apart.
Model AmbulanceBody();
Model AmbulanceWheel();
inline constexpr float kAmbulanceWheelRadius = 0.36f;
/// One roof light, to flash; `kAmbulanceLightsAt` are where they sit, left and right.
Model RoofLight(Color color);
inline constexpr Vec3 kAmbulanceLightsAt{0.42f, 2.12f, 1.05f};
/// Where a stretcher is rolled out of the back doors, at -Z.
inline constexpr Vec3 kAmbulanceTailAt{0, 0, -2.5f};

/// A wheeled stretcher, its head at +Z, with a mattress in the colour of its kind; the push bar is at -Z.
Model Stretcher(Color kind);
inline constexpr Vec2 kStretcherFootprint{0.8f, 2.0f};
inline constexpr Vec3 kStretcherLie{0, 0.78f, 0.1f};
inline constexpr Vec3 kStretcherHandleAt{0, 0, -1.35f};

/// The mark on a free first-aid slot's floor: a stretcher's outline with a cross.
Model StretcherMark(Color kind);

/// The curtained bay of a first-aid area, in the colour of the stretchers it takes, with a monitor on a pole.
Model FirstAidBay(Color kind);
inline constexpr Vec2 kFirstAidBayFootprint{3.0f, 3.2f};

/// A wall cabinet that hands out one emergency medicine; `look` tints its front and its sign.
Model FirstAidCabinet(Color look);
inline constexpr Vec2 kFirstAidCabinetFootprint{0.9f, 0.7f};
inline constexpr Vec3 kFirstAidCabinetTakeAt{0, 1.1f, -0.1f};

}  // namespace velmora::content::models
