#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace velmora {

class BoxCollider;
class ElevatorPanel;
class Mover;

/// The cabin's volume: tells whether the player is inside.
class ElevatorTrigger : public Component {
public:
    /// Taken from this object when not set.
    Ref<BoxCollider> elevatorTrigger;
    bool isPlayerInside = false;

    void Init(std::function<void(bool)> callback) { onPlayerEnter = std::move(callback); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static bool IsPlayer(const Collider& other);

    std::function<void(bool)> onPlayerEnter;
};

/// Shows the floor panel once per visit, as soon as the player stands still in the cabin.
class ElevatorController : public Component {
public:
    Required<ElevatorTrigger> elevatorTrigger;
    Required<ElevatorPanel> elevatorPanel;
    /// The player's; found on the first frame when not set.
    Ref<Mover> playerMover;
    bool hasEnteredElevator = false;

    void OnPlayerEntered(bool inside) { hasEnteredElevator = inside; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::function<void(bool)> onPlayerEnter;
};

}  // namespace velmora
