#pragma once

#include "engine/core/Component.h"

namespace velmora {

class MedicineHolder;
class Mover;

/// The player's side of the pharmacy desk.
class MedicinePickUpFromTable : public Component {
public:
    float m_MedicinePickUpSpeed = 1;
    Required<Mover> m_Mover;
    Required<MedicineHolder> m_MedicineHolder;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velmora
