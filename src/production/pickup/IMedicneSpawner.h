#pragma once

#include "production/items/Medicine.h"

namespace velmora {

/// Whatever produces items for a pick-up point: a dispenser or a machine's output holder.
/// A taker peeks and takes within one step, so the item taken is the one just peeked.
class IMedicneSpawner {
public:
    /// The item that would be given next, or none.
    virtual Medicine* ReturnMedicine() = 0;
    /// Gives away the item last peeked.
    virtual void TakeMedicine() = 0;
    virtual MedicineType ReturnMedicineType() const = 0;
    /// Holds fewer items than it has slots.
    virtual bool ReturnIsFreeSpace() const = 0;

protected:
    ~IMedicneSpawner() = default;
};

}  // namespace velmora
