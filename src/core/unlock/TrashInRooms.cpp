/*
 * Sweeps a dirt pile away through the base class's timer: ActivateCleaning() starts the work,
 * CleanTimer() feeds it time, and its completion ends in Open(). Apply() reaches the end state
 * directly, without animation or reward.
 */
#include "core/unlock/TrashInRooms.h"

#include "engine/Gameplay.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void TrashInRooms::ActivatePurchare(int /*cost*/, bool /*onStart*/) {
    if (!m_IsUnlocked) ShowLabel();
}

void TrashInRooms::ActivateCleaning() {
    if (!m_IsUnlocked) StartWork();
}

bool TrashInRooms::CleanTimer(float dt) {
    return Advance(dt);
}

void TrashInRooms::PlayWorkSound() {
    The::Sounds().sweep.Play3D(transform().position());
}

void TrashInRooms::Open() {
    StopWork();
    Reward();
    // The pile stays under the player while it shrinks; Advance() answers true only once.
    PopOut(transform());
    HideGuidance();
    // An empty entry still takes its place in the stagger: entry 3 starts 0.3 seconds late either
    // way.
    for (std::size_t i = 0; i < m_UnlockObject.size(); ++i) {
        if (GameObject* content = m_UnlockObject[i]) {
            PopIn(*content, {.lift = kDropHeight, .delay = kContentsStagger * static_cast<float>(i)});
        }
    }
    Save();
}

void TrashInRooms::Apply() {
    if (!m_DiactivateUnlockObjectAtStart) ShowContents();
    gameObject().SetActive(false);
}

}  // namespace velmora
