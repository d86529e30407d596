#pragma once

#include <span>
#include <string>
#include <utility>

#include "content/floor/Fixture.h"
#include "production/items/MedicineType.h"

namespace velmora::content {

class Floor;

/// Which of the medicine manager's lists a medicine joins.
enum class MedicineList {
    /// What the office may prescribe.
    Prescriptions,
    /// The diseases that a simple case may have.
    SimpleDiseases,
    /// What an ambulance patient may need.
    Emergencies,
};

/// A step, done as soon as it is offered, that lets patients need `kind` from then on.
Fixture AddToList(MedicineType kind, MedicineList list);

/// A step, done as soon as it is offered, that has the next patient need `kind`, so the player meets it at once.
Fixture Introduce(MedicineType kind);

/// One `Prescribe` step a medicine, named after it: from then on the rooms may prescribe it.
void PlacePrescriptionSteps(Floor& floor, std::span<const std::pair<MedicineType, std::string>> medicines);

}  // namespace velmora::content
