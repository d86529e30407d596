#pragma once

#include "content/floor/Fixture.h"
#include "production/items/MedicineType.h"

// Where items come from and wait. `label` is the price label of the pad that may sell the fixture.
namespace velmora::content {

/// The item pool, and the managers of the warehouse and of the shelves' drop points.
void AddProductionManagers(Floor& floor);

/// A stand that never runs out of an ingredient or a supply.
Fixture Dispenser(MedicineType kind, LabelEnum label);
/// A cabinet that never runs out of an emergency medicine, and is known to the emergency doctors.
Fixture FirstAidDispenser(MedicineType kind, LabelEnum label);
/// A rack for one medicine: it is stocked on the left and taken from on the right.
Fixture Shelf(MedicineType kind, LabelEnum label);
/// A delivery of up to six items, which is gone for good once they have been taken.
Fixture SupplyPile(MedicineType kind, int count);
/// A bin into which the player empties the whole stack; its lid opens while the player stands at it.
Fixture Trash();
/// The counter with a pile of each kind, 1.4 wide for each. The player waits in front and the worker stands behind.
Fixture PharmacyDesk(std::vector<MedicineType> kinds);

}  // namespace velmora::content
