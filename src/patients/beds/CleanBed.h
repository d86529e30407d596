#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class CleaningBed;
class MedicineHolder;
class Mover;

/// The player's mop, which comes out while they stand at a dirty bed.
class CleanBed : public Component {
public:
    Required<GameObject> m_CleaningObject;
    Required<Animator> m_Animator;
    Required<Mover> m_Mover;
    Required<MedicineHolder> m_MedicineHolder;
    float m_CleaningSpeed = 1;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ShowMop(bool shown);
    void PutMopAway();

    Ref<CleaningBed> m_CleaningBed;  // The one being mopped.
};

}  // namespace velmora
