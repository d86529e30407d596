#pragma once

#include "engine/core/Component.h"

namespace velmora {

class MedicalStretcherController;
class Mover;
class PlayerController;

/// On the player: takes a stretcher on standing at its handle.
class TakeMedicalStretcher : public Component {
public:
    static inline Event<MedicalStretcherController&> m_ActivateMedicalStretcherController;

    Required<Mover> m_Mover;
    Required<PlayerController> playerController;

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace velmora
