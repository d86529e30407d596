#pragma once

#include "content/kit/Model.h"

// The fourth floor's children's rooms: their seats, beds, stations and toys. Each stands on the origin with its
// front towards -Z (the camera). A footprint is the floor it blocks, as (x, z) about the origin.
namespace velmora::content::models {

/// The little two-step stool by which a child climbs onto a seat.
Model StepStool();
inline constexpr Vec2 kStepStoolFootprint{0.34f, 0.28f};

/// Four waiting seats on one beam, two for grown-ups and two lower ones with animal backs for their children,
/// `kFamilySeatSpacing` apart along X.
Model FamilyBench(Color accent);
inline constexpr Vec2 kFamilyBenchFootprint{2.7f, 0.66f};
inline constexpr float kFamilySeatSpacing = 0.66f;
inline constexpr int kFamilySeats = 4;

/// The children's examination bench, padded and low, with a height chart on a board behind it and a lamp.
Model ChildExamBench(Color accent);
inline constexpr Vec2 kChildExamBenchFootprint{1.0f, 0.8f};
/// A round stool where a parent sits by its child.
Model ParentStool(Color accent);
inline constexpr Vec2 kParentStoolFootprint{0.5f, 0.5f};

/// A child's treatment chair in the shape of a little racing car; the child reclines in its seat.
Model CarChair(Color body);
inline constexpr Vec2 kCarChairFootprint{0.8f, 1.3f};
/// A child's bed with rails and a starry quilt, its head at +Z.
Model ChildBed(Color accent);
inline constexpr Vec2 kChildBedFootprint{0.9f, 1.6f};
/// How high its child lies.
inline constexpr float kChildBedFromFloor = 0.52f;

/// The dentist's reclining chair on its pillar, with its lamp on an arm, its tray of tools and a little basin.
Model DentistChair(Color accent);
inline constexpr Vec2 kDentistChairFootprint{0.9f, 1.8f};
/// Where the handed toothpaste and toothbrush lie: on the tray.
inline constexpr Vec3 kDentistTrayAt{0.55f, 0.95f, -0.2f};

/// A round rainbow play mat with a toy box at its back.
Model PlayMat();
inline constexpr Vec2 kPlayMatFootprint{0.5f, 0.5f};
/// A little wooden play table with crayons, where the doctor kneels by the child.
Model PlayTable(Color accent);
inline constexpr Vec2 kPlayTableFootprint{0.7f, 0.5f};
/// What the child plays with at the mat: a letter cube with a letter on its face, and a teddy bear.
Model LetterBlock(Color color, int letter);
Model Teddy();

}  // namespace velmora::content::models
