/*
 * Builds a player object for tests from its parts and links them by hand, so that patient care can
 * be tried without loading the real player.
 */
#pragma once

#include "content/stations/Stations.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "production/items/MedicineHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "production/player/PlayerHints.h"

namespace velmora::content {

/// A stand-in for the player, at `at`, with the player's service and hand-over triggers and a carry stack.
inline GameObject& AddPlayerStandIn(const Vec3& at) {
    return Instantiate("Player", [&](GameObject& root) {
        root.SetPosition(at);
        root.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        auto& mover = root.AddComponent<Mover>();
        // The stack sits on a child object, and the service gets a reference to it, so tests can
        // fill or inspect the same stack that the service uses.
        auto& stack = root.AddChild("Stack").AddComponent<MedicineHolder>();
        root.AddChild("Bubble").AddComponent<PlayerHints>();
        auto& service = root.AddComponent<ClientService>();
        service.m_Mover = mover;
        service.m_MedicineHolder = stack;
        // One bare "Stand" state is enough to give the service an animator to refer to.
        service.m_Animator = root.AddChild("Body").AddComponent<Animator>(AnimatorController().State("Stand").Share());
        AddPatientCare(root);
    });
}

}  // namespace velmora::content
