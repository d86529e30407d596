#pragma once

#include <string>
#include <vector>

#include "content/floor/Fixture.h"
#include "patients/emergency/MedicalStretcherType.h"
#include "production/items/MedicineType.h"

// The emergency department: the ambulances that bring patients on stretchers, the first-aid areas where they are
// given an emergency medicine, and the lesson of the first patient. Each fixture is one row of a floor's table.
namespace velmora {
class Trash;
}

namespace velmora::content {

/// The department's registries: the first-aid slots, the stations for the emergency doctors with the department's
/// bin, the stretcher pool with a template of each kind, and the registry the stretcher crew picks from. One per
/// floor, anywhere.
Fixture EmergencyManagers(std::string emergency);

/// Where the emergency department throws away what was not wanted: its own bin, else the floor's first; or none.
velmora::Trash* EmergencyBin(const Floor& floor, const std::string& emergency);

/// Makes `root` a pooled stretcher of `kind`: the patient's spot, the push, and the triggers that park it and lay its
/// patient in a bed. For a floor's stretcher pool.
void BuildStretcher(GameObject& root, MedicalStretcherType kind);

/// Where the ambulances drive, in world space: in from the road, past the unloading point, and away again.
struct AmbulanceRoute {
    std::vector<Vec3> arrival;
    /// Where a car stands while its stretcher is rolled out of its back.
    Vec3 unloadAt;
    std::vector<Vec3> departure;
    /// What the patients of each kind of stretcher may need, the earliest medicine first.
    std::vector<MedicineType> orangeNeeds;
    std::vector<MedicineType> purpleNeeds;
};

/// The ambulance fleet, hired on a pad at the unloading point, where its first car drops in. Sold on a pad.
Fixture AmbulanceFleet(const AmbulanceRoute& route);

/// What first aid pays, in bills of 1, before upgrades.
inline constexpr int kFirstAidPay = 100;

/// A curtained bay where one stretcher of `kind` is parked, with the hand-over pad where the player gives the
/// patient's emergency medicine, and a payment pile. Its medicines are listed earliest first. Sold on a pad.
Fixture FirstAidArea(MedicalStretcherType kind, const std::vector<MedicineType>& medicines);

/// The lesson of the first ambulance patient: take the stretcher, park it in `area`, fetch `medicine`, take the
/// stretcher again, push it to the ward bed that is chosen for it. A step of its own.
Fixture EmergencyLesson(const std::string& area, MedicineType medicine);

/// Lets the player take and push stretchers and hand first-aid medicine over. The player fixture calls it.
void AddEmergencyCare(GameObject& player);

}  // namespace velmora::content
