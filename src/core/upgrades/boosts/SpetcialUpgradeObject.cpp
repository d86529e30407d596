/*
 * Takes one pick-up spot through its states: closed, open but empty, and showing a boost. The
 * manager polls CanActiveSpetcialObject each frame, which also opens the spot and runs down its
 * delay. SetSpetcialObject then fills the spot, and ResetSpecObject empties it and sets the next
 * delay. The collider is on only while a boost is shown.
 */
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"

#include "core/progression/UnlockableItem.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace velmora {
namespace {

constexpr float kShowSeconds = 0.3f;

}  // namespace

void SpetcialUpgradeObject::OnCreate() {
    m_SpetcialUpgradeObject->SetActive(false);
    m_Collider->SetEnabled(false);
}

void SpetcialUpgradeObject::ActivateObject() {
    m_ActivateObject = true;
    m_SpetcialUpgradeObject->SetActive(true);
    m_SpetcialUpgradeObject->SetLocalScale(0);
}

bool SpetcialUpgradeObject::CanActiveSpetcialObject() {
    if (!m_ActivateObject) {
        const UnlockableItem* step = m_UnlockableItem;
        if (!step || !step->step() || !step->bought()) return false;
        ActivateObject();
    }
    if (m_SpetcialObjectActivated || !gameObject().activeInHierarchy()) return false;
    if (time > 0) {
        // The delay runs down only here, while the spot is active and empty. The frame that brings
        // it to zero or below still answers false; the next one answers true.
        time -= Time::delta();
        return false;
    }
    return true;
}

void SpetcialUpgradeObject::SetSpetcialObject(MeshPtr mesh, SpetcialUpgradeType type) {
    m_MeshFilteSpetcialObject->mesh = std::move(mesh);
    m_SpetcialUpgradeType = type;
    m_Collider->SetEnabled(true);
    m_SpetcialObjectActivated = true;
    Transform& model = *m_SpetcialUpgradeObject;
    // A shrink still running from ResetSpecObject would fight the growth started below.
    tween::Kill(model);
    model.SetLocalScale(0);
    m_SpetcialUpgradeObject->SetActive(true);
    tween::Scale(model, 1, kShowSeconds).SetEase(Ease::OutBack);
}

void SpetcialUpgradeObject::ResetSpecObject(float delay) {
    if (!gameObject().activeInHierarchy()) return;
    m_SpetcialObjectActivated = false;
    m_Collider->SetEnabled(false);
    Transform& model = *m_SpetcialUpgradeObject;
    tween::Kill(model);
    tween::Scale(model, 0, kShowSeconds).SetEase(Ease::InBack).OnComplete([this] {
        // Keeps the model visible if a new boost was set before the shrink ended.
        if (!m_SpetcialObjectActivated) m_SpetcialUpgradeObject->SetActive(false);
    });
    time = delay;
}

}  // namespace velmora
