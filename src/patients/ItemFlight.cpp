/*
 * Runs the turn and the move as two tweens with one duration and ease.
 */
#include "patients/ItemFlight.h"

#include "engine/Gameplay.h"
#include "production/items/Medicine.h"

namespace velmora {

Tween FlyItem(Medicine& item, const Pose& place, float seconds, Ease ease) {
    Transform& body = item.transform();
    tween::Kill(body);
    // Detached before the tweens start, so the carrier's motion cannot carry the item along.
    body.SetParent(nullptr);
    tween::Rotate(body, place.rotation, seconds).SetEase(ease);
    return tween::Move(body, place.position, seconds).SetEase(ease);
}

}  // namespace velmora
