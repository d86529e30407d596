/*
 * Turns the player's trigger contacts into label and panel calls, choosing first by the volume's
 * tag and then by the component on it. Chairs, locks and worker labels act on entry and exit. An
 * upgrade station acts on stay instead: entry only rearms m_PanelActivated, and the panel opens
 * once the player stands still. That one flag serves every station.
 */
#include "presentation/labels/ShowUI.h"

#include "core/TessarkConfig.h"
#include "core/unlock/ActivateLockUP.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "engine/physics/Collider.h"
#include "presentation/labels/ShowLocalUpgradeUI.h"
#include "presentation/labels/ShowWaitingUI.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

/// The component that a tagged volume is expected to carry; a volume without it is ignored.
template <class T>
T* On(Collider& volume) {
    return volume.gameObject().GetComponent<T>();
}

/// Worker labels belong to the mode in which workers are upgraded per floor.
ShowLocalUpgradeUI* WorkerLabel(Collider& volume) {
    return Tunables().separateUpgrades() && volume.HasTag("LocalUpgradeUI") ? On<ShowLocalUpgradeUI>(volume) : nullptr;
}

}  // namespace

void ShowUI::OnTriggerEnter(Collider& other) {
    if (other.HasTag("WaitingChair")) {
        // Readiness is asked only on entry, so a patient who becomes ready while the player is
        // already there shows no label until the next entry.
        if (auto* chair = On<ShowWaitingUI>(other); chair && chair->IsLabelActivate()) chair->ActivateLabel();
    } else if (other.HasTag("LockPopUp")) {
        if (auto* lock = On<ActivateLockUP>(other)) lock->ActivateLabel();
    } else if (other.HasTag(LocalUpgradesManager::kTag)) {
        m_PanelActivated = false;
    } else if (auto* worker = WorkerLabel(other)) {
        worker->ActivateUIPanel();
    }
}

void ShowUI::OnTriggerStay(Collider& other) {
    if (m_PanelActivated || !other.HasTag(LocalUpgradesManager::kTag) || !m_Mover->IsStanding()) return;
    if (auto* station = On<LocalUpgradesManager>(other)) {
        // Set only when a station was found; walking about and stopping again inside the volume
        // then does not reopen the panel.
        m_PanelActivated = true;
        station->ActivatePanel();
    }
}

void ShowUI::OnTriggerExit(Collider& other) {
    if (other.HasTag("WaitingChair")) {
        // No readiness check here: the patient may have changed since entry, and a chair that
        // shows nothing ignores the call.
        if (auto* chair = On<ShowWaitingUI>(other)) chair->DisableLabel();
    } else if (other.HasTag("LockPopUp")) {
        if (auto* lock = On<ActivateLockUP>(other)) lock->DisableLabel();
    } else if (other.HasTag(LocalUpgradesManager::kTag)) {
        m_PanelActivated = false;
    } else if (auto* worker = WorkerLabel(other)) {
        worker->DiActivateUIPanel();
    }
}

}  // namespace velmora
