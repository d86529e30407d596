/*
 * Sends the camera to a bed and back, with the player's movement disabled during the trip. Each
 * bed has its own flag, which ShowOnce checks and which is saved and restored with the game.
 */
#include "presentation/tutorial/FirstPatientPickChildBorn.h"

#include "engine/Gameplay.h"
#include "production/player/CameraHolder.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

constexpr float kLingerSeconds = 0.4f;

}  // namespace

void FirstPatientPickChildBorn::ShowOnce(bool& shown, Transform& bed) {
    if (shown) return;
    // Set and saved before the trip starts, so neither a second call during it nor a restart
    // afterwards shows it again.
    shown = true;
    Save();
    StartRoutine(Tour(bed));
}

Routine FirstPatientPickChildBorn::Tour(Ref<Transform> bed) {
    const Ref<CameraHolder> camera = FindObject<CameraHolder>();
    PlayerController::Instance()->DisableMovement();
    co_await camera->CameraMoveAnimationToPosition(*bed);
    co_await RealSeconds(kLingerSeconds);
    co_await camera->CameraBackToPlayer();
    PlayerController::Instance()->EnableMovement();
}

SaveState FirstPatientPickChildBorn::CaptureState() const {
    return {{"first_child_pick", m_FirstChildPick}, {"first_women_pick", m_FirstWomenPick}};
}

void FirstPatientPickChildBorn::RestoreState(const SaveState& state) {
    // A missing entry leaves the flag as it is.
    const bool child = state.GetBool("first_child_pick", m_FirstChildPick);
    m_FirstWomenPick = state.GetBool("first_women_pick", m_FirstWomenPick);
    m_FirstChildPick = child;
}

}  // namespace velmora
