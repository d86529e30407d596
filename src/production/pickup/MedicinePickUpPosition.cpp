/*
 * Stands between a producer and its takers: peeks and takes are passed on to the spawner, while
 * the pad's light and the spot's visibility are handled here.
 */
#include "production/pickup/MedicinePickUpPosition.h"

#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {

void MedicinePickUpPosition::TakeMedicine() {
    m_MedicineSpawner->TakeMedicine();
    // Raised after the take, so listeners find the producer already without the item.
    m_ActivateEvent.Raise();
}

void MedicinePickUpPosition::ActivateRugPlane() {
    // Callers ask on every step, and only a real change may reach the pad.
    if (!std::exchange(m_IsActivateRugPlane, true)) m_RugPlane->ActivateRugPlane();
}

void MedicinePickUpPosition::DiActivateRugPlane() {
    if (std::exchange(m_IsActivateRugPlane, false)) m_RugPlane->DiActivateRugPlane();
}

void MedicinePickUpPosition::ActivateRugPlaneHolder() {
    m_BoxCollider->SetEnabled(true);
    PopIn(*m_RugPlaneHolder);
}

void MedicinePickUpPosition::DisableRugPlaneHolder() {
    // Switched off at once, ahead of the animation, so nothing is taken from a pad that is
    // shrinking away.
    m_BoxCollider->SetEnabled(false);
    PopOut(*m_RugPlaneHolder);
}

bool MedicinePickUpPosition::IsActionDoneByPlayer() const {
    return m_MedicineSpawner && m_MedicineSpawner->ReturnIsFreeSpace();
}

bool MedicinePickUpPosition::IsReadyForTutorialActivation() const {
    return m_RugPlaneHolder->activeInHierarchy();
}

}  // namespace velmora
