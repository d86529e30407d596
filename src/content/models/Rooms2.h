#pragma once

#include "content/kit/Model.h"

// The X-ray room, the operating room, the plaster room and gym, and the prosthesis room. Each stands on the origin with
// its front towards -Z (the camera). A lying patient's point is the small of the back, its head towards +Z.
namespace velmora::content::models {

// X-ray.

/// A lead-grey wall stand, the patient standing before it facing the camera, with a column at its right that holds
/// the tube head over the patient, and a desk with the screen to the left. The head, the screen's picture and the
/// skeleton are apart, so that they can move and show.
Model XrayStand(Color accent);
inline constexpr Vec2 kXrayStandFootprint{2.9f, 1.0f};
/// Where the patient stands, and where its feet go.
inline constexpr Vec3 kXrayPatientAt{0, 0, -0.55f};
/// The tube head, which lowers in front of the patient while a picture is taken; its origin is its hinge.
Model XrayHead();
inline constexpr Vec3 kXrayHeadAt{0.75f, 1.9f, -0.55f};
/// The desk's screen, facing the camera; the picture lies on it at `kXrayPictureAt`.
Model XrayPicture();
inline constexpr Vec3 kXrayPictureAt{-1.05f, 1.12f, -0.08f};
/// A patient's bones, standing at the patient's point, shown while the picture is taken.
Model Skeleton();

// Surgery.

/// The screen of a bedside monitor on its pole, about the pole's foot; the screen faces -Z.
inline constexpr Vec3 kMonitorScreenFromPole{0, 1.33f, -0.062f};

/// An operating table on its pedestal, its head at +Z, with a big lamp on a boom and a monitor beside it.
Model OperatingTable(Color accent);
inline constexpr Vec2 kOperatingTableFootprint{1.3f, 2.2f};
inline constexpr Vec3 kOperatingLie{0, 0.95f, 0.1f};
inline constexpr Vec3 kOperatingMonitorAt{0.85f, 0, 0.7f};
/// The instrument trolley that stands beside the table while an operation may begin.
Model SurgeryTrolley(Color accent);
/// The sheet over an operated patient: green for a simple case, with a red stripe for a hard one.
Model SurgeryCover(bool hard);
/// A bed for after an operation: rails, a raised head, and a drip stand with two hooks.
Model RecoveryBed(Color accent);
inline constexpr Vec2 kRecoveryBedFootprint{1.5f, 2.1f};
inline constexpr Vec3 kRecoveryMonitorAt{-0.72f, 0, 0.7f};
/// The hooks of the drip stand, for the two drips.
inline constexpr Vec3 kDripHooks[] = {{0.72f, 1.55f, 0.55f}, {0.72f, 1.55f, 0.2f}};
/// One drip's bag, a closed body for the liquid it shows; its origin is the hook.
Model DripBag();

// Plaster and the gym.

/// A bed with an overhead frame and a sling for a leg in plaster.
Model PlasterBed(Color accent);
inline constexpr Vec2 kPlasterBedFootprint{1.2f, 2.2f};
/// The cast cut open, lying on the bed once the scissors have done their work.
Model OpenCast();
/// Wall bars to climb, against the back wall; the patient stands before them.
Model WallBars(Color accent);
inline constexpr Vec2 kWallBarsFootprint{1.3f, 0.5f};
/// Parallel bars to walk between, along +Z from the patient's point.
Model WalkingBars(Color accent);
inline constexpr Vec2 kWalkingBarsFootprint{1.2f, 3.2f};
inline constexpr float kWalkingBarsLength = 2.4f;
/// A rack of dumbbells, with a pair on the floor in front of it.
Model DumbbellRack(Color accent);
inline constexpr Vec2 kDumbbellRackFootprint{1.2f, 0.6f};
/// A yoga mat with a rolled end, in its own colour.
Model YogaMat(Color mat);
inline constexpr Vec2 kYogaMatFootprint{0.9f, 1.8f};

// Prostheses.

/// A padded bench under a scanning arch, with a printed arm or leg on a stand beside it.
Model ProsthesisBench(Color accent, bool leg);
inline constexpr Vec2 kProsthesisBenchFootprint{1.5f, 2.1f};
inline constexpr Vec3 kProsthesisSeat{0, 0.62f, 0.1f};
/// The arch that slides along the bench while a limb is measured.
Model ScannerArch(Color accent);

}  // namespace velmora::content::models
