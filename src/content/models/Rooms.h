#pragma once

#include "content/kit/Model.h"

// The third floor's rooms: their beds, devices, chairs and tables. Each stands on the origin with its front towards
// -Z (the camera); a bed's head is at +Z. A footprint is the floor it blocks, as (x, z) about the origin.
namespace velmora::content::models {

/// An examination couch on a steel frame, padded in the accent colour; its patient lies at `kCouchLie`.
Model ExamCouch(Color accent);
inline constexpr Vec2 kExamCouchFootprint{0.9f, 2.0f};
inline constexpr Vec3 kCouchLie{0, 0.62f, 0.1f};

/// The ultrasound cart beside a couch: a screen turned to the couch over a console on castors. Its probe is apart,
/// so that it can sweep while the examination lasts; put it at `kProbeAt`.
Model UltrasoundCart(Color accent);
Model UltrasoundProbe();
inline constexpr Vec2 kUltrasoundCartFootprint{0.75f, 0.75f};
inline constexpr Vec3 kProbeAt{-0.28f, 0.92f, 0};

/// The brain scanner's ring, standing at the head end; its table is apart, so that it can slide the patient in
/// towards +Z. The table's patient lies at `kScanTableLie`.
Model BrainScanner(Color accent);
Model ScanTable(Color accent);
inline constexpr Vec2 kBrainScannerFootprint{1.7f, 3.0f};
inline constexpr Vec3 kScanTableLie{0, 0.72f, -0.45f};
/// How far the table carries its patient into the ring.
inline constexpr float kScanSlide = 0.9f;

/// A therapist's couch: a chaise with a rolled headrest, a cushion and a side table with a lamp.
Model TherapyCouch(Color accent);
inline constexpr Vec2 kTherapyCouchFootprint{1.5f, 2.0f};

/// The sleep doctor's couch, where a patient lies under a cap of sensors beside a monitor of sleep waves.
Model SleepStudyCouch(Color accent);
inline constexpr Vec2 kSleepStudyCouchFootprint{1.5f, 2.0f};

/// A sleep bed under a starry blanket, with a moon on its headboard and a night light on its stand.
Model SleepBed(Color accent);
inline constexpr Vec2 kSleepBedFootprint{1.8f, 2.1f};
inline constexpr Vec3 kSleepBedLie{0, 0.62f, 0.1f};
/// The sleeper's Z's float up from here.
inline constexpr Vec3 kSleepBedPillow{0, 1.0f, 0.7f};

/// A deep armchair for music and art therapy; one sits at `kArmchairSeat`, facing -Z.
Model TherapyArmchair(Color accent);
inline constexpr Vec2 kArmchairFootprint{0.9f, 0.9f};
inline constexpr Vec3 kArmchairSeat{0, 0.5f, 0};

/// A record player on a cabinet with two speakers. Its platter is apart, so that the record can turn: put it at
/// `kPlatterAt`.
Model RecordPlayer(Color accent);
Model Platter();
inline constexpr Vec2 kRecordPlayerFootprint{1.2f, 0.6f};
inline constexpr Vec3 kPlatterAt{0, 0.8f, 0};

/// An easel holding a board at `kEaselBoardAt`, turned to whoever sits before it at -Z, and a stool for the paints.
Model Easel();
inline constexpr Vec2 kEaselFootprint{1.0f, 0.7f};
inline constexpr Vec3 kEaselBoardAt{0, 1.15f, 0.02f};
inline constexpr Vec3 kPaintStoolAt{0.55f, 0, -0.1f};
/// The painter's palette, which rests on the stool while nobody paints.
Model Palette();
/// One stage of a picture, to stand on the easel's board; `drawing` 0 to 2, `stage` 0 to 2.
Model Picture(int drawing, int stage);
inline constexpr int kDrawings = 3;

/// A round café table on one foot, with a chair at its -Z side where the guest sits at `kCafeSeat`.
Model CafeTable(Color accent);
inline constexpr Vec2 kCafeTableFootprint{1.1f, 1.5f};
inline constexpr Vec3 kCafeSeat{0, 0.5f, -0.5f};
inline constexpr float kCafeTableTop = 0.76f;

}  // namespace velmora::content::models
