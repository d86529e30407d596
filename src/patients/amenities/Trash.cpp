/*
 * Drops an item into the bin while shrinking it, then returns it to its pool and plays the
 * particles if there are any.
 */
#include "patients/amenities/Trash.h"

#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/ItemFlight.h"
#include "presentation/audio/Sounds.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kDropSeconds = 0.2f;

}  // namespace

void Trash::MoveMedicineToTrashBox(Medicine& medicine) {
    The::Sounds().trash.Play3D(transform().position());
    const Tween fall = FlyItem(medicine, m_IntoTrashMovingPoint->worldPose(), kDropSeconds);
    tween::Scale(medicine.transform(), 0, kDropSeconds).SetEase(Ease::OutSine);
    fall.OnComplete([this, &medicine] {
        // The shrinking lasts as long as the fall and may still be running here; it is stopped so
        // that it does not go on scaling an item that is back in the pool.
        tween::Kill(medicine.transform());
        medicine.OnMedicineReturnToPool();
        if (m_ParticalsTrash) m_ParticalsTrash->Play();
    });
}

void Trash::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

void Trash::DiActivateRugPlane() {
    m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
