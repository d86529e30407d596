/*
 * While the player stands still at a stretcher's handle, raises the event for taking it and plays
 * the sound.
 */
#include "patients/emergency/TakeMedicalStretcher.h"

#include "engine/Gameplay.h"
#include "patients/PatientTags.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "presentation/audio/Sounds.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora {

void TakeMedicalStretcher::OnTriggerStay(Collider& other) {
    // Checked on each contact, since the player may walk in first and stop later. Once pushing,
    // the player raises no further event.
    if (!other.HasTag(tags::kTakeStretcher) || !m_Mover->IsStanding() || playerController->IsPushingStretcher()) return;
    auto* stretcher = other.gameObject().GetComponentInParent<MedicalStretcherController>();
    if (!stretcher) return;
    m_ActivateMedicalStretcherController.Raise(*stretcher);
    The::Sounds().takeMedicalStretcher.Play();
}

}  // namespace velmora
