#pragma once

#include "engine/core/Component.h"

namespace velmora {

class MedicineStackHolder;
class RugPlane;

/// The spot at which the player stocks a shelf. It is there only while the player carries the shelf's kind.
class MedicineDropIntoTable : public Component {
public:
    static inline Event<MedicineDropIntoTable&> m_AddToMedicineDropManager;

    Required<MedicineStackHolder> m_MedicineHolder;
    Required<RugPlane> m_RugPlane;

    void ActivateMedicineDropIntoTable();
    void DisableMedicineDropIntoTable();
    void ActivateRugPlane();
    void DiActivateRugPlane();
    MedicineStackHolder& ReturnMedicineStackHolder() const { return *m_MedicineHolder; }

private:
    void OnFirstFrame() override;

    bool m_IsActivateRugPlane = false;
    bool m_Activated = false;
};

}  // namespace velmora
