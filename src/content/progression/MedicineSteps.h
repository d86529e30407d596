#pragma once

#include "content/floor/Fixture.h"
#include "production/items/MedicineType.h"

namespace velmora::content {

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

}  // namespace velmora::content
