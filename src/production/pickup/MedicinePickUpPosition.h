#pragma once

#include "engine/core/Component.h"
#include "presentation/tutorial/Itutorial.h"
#include "production/pickup/IMedicneSpawner.h"
#include "production/pickup/TakeRhythm.h"

namespace velmora {

class RugPlane;

/// The floor spot in front of a dispenser or a machine's output, where its items are taken.
class MedicinePickUpPosition : public Component, public Itutorial, public TakeRhythm {
public:
    Required<IMedicneSpawner> m_MedicineSpawner;
    Required<Transform> m_AiMovePosition;
    Required<Collider> m_BoxCollider;
    Required<GameObject> m_RugPlaneHolder;
    Required<RugPlane> m_RugPlane;
    /// Raised on every take.
    EventList m_ActivateEvent;

    /// The item on offer, or none.
    Medicine* MedicinePickUp() const { return m_MedicineSpawner->ReturnMedicine(); }
    /// Takes the item last peeked from the producer.
    void TakeMedicine();
    /// The slots that the item on offer takes; ask only while there is one.
    int ReturnMedicineNeededSpace() const { return MedicinePickUp()->ReturnSlotSpaceRequirement(); }
    MedicineType ReturnType() const { return m_MedicineSpawner->ReturnMedicineType(); }
    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }

    void ActivateRugPlane();
    void DiActivateRugPlane();
    /// A machine hides the point of an ingredient that it has enough of, and shows it again when it re-opens.
    void ActivateRugPlaneHolder();
    void DisableRugPlaneHolder();

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override;

private:
    bool m_IsActivateRugPlane = false;
};

}  // namespace velmora
