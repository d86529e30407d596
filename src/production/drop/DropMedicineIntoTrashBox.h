#pragma once

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicineHolder;
class Mover;

/// Empties the player's stack into the bin they stand at. Babies are never thrown away.
class DropMedicineIntoTrashBox : public Component {
public:
    Required<MedicineHolder> m_MedicineHolder;
    Required<Mover> m_Mover;

    static bool IsChildInList(MedicineType kind);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool HasLoadToBin() const;
};

}  // namespace velmora
