#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "production/pickup/IMedicneSpawner.h"

namespace velmora {

class MedicinePooler;

/// A dispenser: full at rest, it refills one slot at a time after every take.
class SpawnMedicine : public Component, public IMedicneSpawner {
public:
    struct SpawnLocation {
        Ref<Transform> m_SpawnLocation;
        Ref<Medicine> m_SpawnedMedicine;
    };

    std::vector<SpawnLocation> m_SpawnMedicine;
    MedicineType m_MedicineType = MedicineType::Pill;
    float m_SpawnTime = 1;

    Medicine* ReturnMedicine() override;
    void TakeMedicine() override;
    MedicineType ReturnMedicineType() const override { return m_MedicineType; }
    bool ReturnIsFreeSpace() const override;
    void SetMedicineType(MedicineType kind) { m_MedicineType = kind; }
    /// Refills the empty slots one by one, unless that is already under way.
    void StartSpawn();

private:
    void OnFirstFrame() override;

    Routine Refill();
    bool FillOneSlot();

    Ref<MedicinePooler> m_MedicinePooler;
    SpawnLocation* m_TakedMedicine = nullptr;
    RoutineHandle refill_;
};

}  // namespace velmora
