#pragma once

#include <array>

#include "content/kit/Model.h"

// The ground floor's stations and furniture. Each stands on the origin with its front towards -Z (the camera).
// A footprint is the floor it blocks, as (x, z) about the origin; it covers the model's shadow.
namespace velmora::content::models {

// Seats. A seat point is where the hips of whoever sits there go, facing -Z.

/// The doctor's desk: a screen and a keyboard face the doctor, who sits behind it at `kDoctorSeat`.
Model DoctorDesk(Color accent);
inline constexpr Vec2 kDoctorDeskFootprint{1.6f, 1.35f};
inline constexpr Vec3 kDoctorSeat{0, 0.5f, 0.42f};

/// The patient's chair in front of a desk; patients sit on it, so it is apart from the desk.
Model PatientChair(Color accent);
inline constexpr Vec2 kChairFootprint{0.62f, 0.62f};
inline constexpr Vec3 kChairSeat{0, 0.5f, 0};

/// Three waiting chairs joined on one beam, their seats `kWaitingSeatSpacing` apart along X.
Model WaitingChairs(Color accent);
inline constexpr Vec2 kWaitingChairsFootprint{2.0f, 0.66f};
inline constexpr float kWaitingSeatSpacing = 0.66f;
/// One waiting chair; it sits at `kChairSeat`.
Model WaitingChair(Color accent);
inline constexpr Vec2 kWaitingChairFootprint{0.66f, 0.66f};

/// A reclining treatment chair with a tray on its right armrest. The patient half lies at `kTreatmentSeat`.
Model TreatmentChair(Color accent);
inline constexpr Vec2 kTreatmentChairFootprint{1.0f, 1.7f};
inline constexpr Vec3 kTreatmentSeat{0, 0.62f, 0.05f};
/// The top of the tray, where a nurse puts what the patient needs.
inline constexpr Vec3 kTreatmentTrayAt{0.56f, 0.82f, -0.32f};

/// A ward bed, its head at +Z, under a blanket in the accent colour. The patient lies at `kBedLie`, face up.
Model WardBed(Color accent);
inline constexpr Vec2 kWardBedFootprint{1.1f, 2.1f};
inline constexpr Vec3 kBedLie{0, 0.66f, 0.1f};
/// The crumpled, stained sheet that covers a ward bed's blanket once a patient has left; put it on the bed's origin.
Model DirtyBedSheet();

/// The reception: a curved counter with a sign panel behind it and a computer for the receptionist at
/// `kReceptionistAt`; visitors stand in front at -Z.
Model ReceptionDesk(Color accent);
inline constexpr Vec2 kReceptionDeskFootprint{2.4f, 1.4f};
inline constexpr Vec3 kReceptionistAt{0, 0, 0.45f};

// Supplies.

enum class IngredientLook {
    Box,     ///< Sacks and cartons.
    Bottle,  ///< Bottles and canisters.
};

/// A stand with an open crate on top, heaped with the ingredient in its own colour.
Model Dispenser(Color ingredient, IngredientLook look);
inline constexpr Vec2 kDispenserFootprint{0.9f, 0.8f};
/// Where the ingredient a worker takes appears: on top of the heap.
inline constexpr Vec3 kDispenserTakeAt{0, 1.05f, 0};

/// A rack for one medicine, tinted by its colour, with `kShelfSlots` for the items that are put on it.
Model MedicineShelf(Color product);
inline constexpr Vec2 kMedicineShelfFootprint{1.5f, 0.62f};
/// The floors of the shelf's slots, from the lower left; an item stands on one with its base.
inline constexpr std::array<Vec3, 6> kShelfSlots{{
    {-0.46f, 0.46f, -0.02f},
    {0, 0.46f, -0.02f},
    {0.46f, 0.46f, -0.02f},
    {-0.46f, 0.98f, -0.02f},
    {0, 0.98f, -0.02f},
    {0.46f, 0.98f, -0.02f},
}};

/// The big green trash bin. Its lid turns about X on its hinge at the back, by up to 110 degrees to open.
struct TrashBinParts {
    Model body;
    /// Its origin is on the hinge line.
    Model lid;
    Vec3 lidHinge;
};
TrashBinParts TrashBin();
inline constexpr Vec2 kTrashBinFootprint{0.9f, 0.8f};
/// Where what is thrown away disappears: just over the open rim.
inline constexpr Vec3 kTrashBinMouth{0, 1.05f, 0};

}  // namespace velmora::content::models
