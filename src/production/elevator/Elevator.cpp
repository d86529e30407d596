/*
 * The trigger turns the player's entering and leaving into one callback each, and the controller
 * keeps the last answer as a pending request. Its update opens the panel once the mover is at rest
 * and then drops the request, so it takes a new entry to open it again.
 */
#include "production/elevator/Elevator.h"

#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "production/Tags.h"
#include "production/elevator/ElevatorPanel.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora {

void ElevatorTrigger::OnCreate() {
    if (!elevatorTrigger) elevatorTrigger = GetComponent<BoxCollider>();
}

bool ElevatorTrigger::IsPlayer(const Collider& other) {
    return other.HasTag(tags::kPlayer) && other.gameObject().GetComponentInParent<PlayerController>();
}

void ElevatorTrigger::OnTriggerEnter(Collider& other) {
    // A second collider of the same player entering would otherwise report twice.
    if (isPlayerInside || !IsPlayer(other)) return;
    isPlayerInside = true;
    if (onPlayerEnter) onPlayerEnter(true);
}

void ElevatorTrigger::OnTriggerExit(Collider& other) {
    if (!isPlayerInside || !IsPlayer(other)) return;
    isPlayerInside = false;
    if (onPlayerEnter) onPlayerEnter(false);
}

void ElevatorController::OnCreate() {
    onPlayerEnter = [this](bool inside) { OnPlayerEntered(inside); };
}

void ElevatorController::OnFirstFrame() {
    // Until this runs the trigger has no callback, and an entry only sets its flag.
    elevatorTrigger->Init(onPlayerEnter);
    if (!playerMover) {
        if (PlayerController* player = FindObject<PlayerController>()) playerMover = player->m_Mover.get();
    }
}

void ElevatorController::OnUpdate() {
    if (!hasEnteredElevator || !playerMover || !playerMover->IsAtRest()) return;
    hasEnteredElevator = false;
    elevatorPanel->ShowPopup();
}

}  // namespace velmora
