#pragma once

#include <string>

#include "content/floor/Fixture.h"
#include "production/items/MedicineType.h"

// The tutorial's steps. Each is a fixture that is itself a step, takes no room, and moves to the spot it teaches, so
// it may be placed anywhere. Each is to need the one before it, in the order given here.
namespace velmora::content {

/// Seeing the first patient at the doctor's desk.
Fixture OfficeLesson();
/// Taking an ingredient from its dispenser, or a product from its machine.
Fixture PickUpLesson(MedicineType kind);
/// Feeding an ingredient to the pill machine. The two ingredients are each picked up and fed, and then the pills taken.
Fixture FeedLesson(MedicineType ingredient);
/// Healing the patient in the named treatment chair, which is to be the only one so far.
Fixture HandOverLesson(const std::string& chair);
/// Collecting what was paid at that chair. It ends the tutorial, and shows the level's area locks.
Fixture CashLesson(const std::string& chair);

/// The first ambulance patient, from the stretcher to a ward bed. It is to need the ambulance, the named first-aid
/// area and a ward bed that is not kept for emergencies. The lesson itself drops in the named first-aid dispenser,
/// which no other step is to name, and whose medicine is to be the only emergency case so far.
Fixture EmergencyLesson(std::string firstAidArea, std::string dispenser);

}  // namespace velmora::content
