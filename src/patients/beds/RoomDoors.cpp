/*
 * Counts those in the doorway and closes the doors when the last one leaves: with two inside, the
 * first exit leaves them open.
 */
#include "patients/beds/RoomDoors.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void RoomDoors::EnterRoom() {
    ++index;
    m_Animator->SetBool(m_AnimationString, true);
    The::Sounds().doorOpen.Play3D(transform().position());
}

void RoomDoors::ExitRoom() {
    // An exit without an entry cannot take the count below zero.
    if (index > 0) --index;
    if (index > 0) return;
    m_Animator->SetBool(m_AnimationString, false);
    The::Sounds().doorClose.Play3D(transform().position());
}

}  // namespace velmora
