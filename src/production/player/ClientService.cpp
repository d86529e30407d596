/*
 * Turns trigger contacts into service. Entering a desk or station shows its timer image, staying
 * there at rest feeds it work by speed and frame time, and leaving hides the image. At a station,
 * Attend picks between Serve and StopServing, which switch the carried stack, the tools and the
 * animation in opposite directions. Boosts overwrite the animation sets, and the copies made in
 * OnCreate are the source for restoring them.
 */
#include "production/player/ClientService.h"

#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/stations/ReceptionDeskManager.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

constexpr std::string_view kServingParameter = "Diagnoze";

}  // namespace

void ClientService::OnCreate() {
    // Copied before OnEnable starts listening for boosts, so the copies hold the authored sets and
    // not a boost's.
    m_HoldMedicineAnimDefaultOvveride = m_HoldMedicineAnimOvveride;
    m_ItemsDefault = m_Items;
}

void ClientService::OnEnable() {
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    Listen(boosts.m_ActivateSpetcialUpgrade, &ClientService::ActivateSpetcialUpgrade);
    Listen(boosts.m_DefaultUpgrade, &ClientService::DisableSpetcialUpgrade);
}

void ClientService::OnTriggerEnter(Collider& other) {
    if (auto* desk = Tagged<ReceptionDeskManager>(other, tags::kReceptionDesk)) {
        m_ReceptionDesk = desk;
        desk->EnableCostumerServiceTimerImage();
    } else if (auto* station = Tagged<IMedicineMachine>(other, tags::kDiagnoze)) {
        m_MedicineDiagnoze = station;
        station->EnableCostumerServiceTimerImage();
    }
}

void ClientService::OnTriggerStay(Collider& other) {
    if (auto* desk = Tagged<ReceptionDeskManager>(other, tags::kReceptionDesk)) {
        // The desk needs no tools or pose, only time: at speed 1, a frame of 0.02 s adds 0.02 of
        // service.
        if (m_Mover->IsAtRest()) desk->ClientService(m_ClientServiceSpeed * Time::delta());
    } else if (auto* station = Tagged<IMedicineMachine>(other, tags::kDiagnoze)) {
        Attend(*station);
    }
}

void ClientService::OnTriggerExit(Collider& other) {
    if (auto* desk = Tagged<ReceptionDeskManager>(other, tags::kReceptionDesk)) {
        desk->DisableCostumerServiceTimerImage();
    } else if (auto* station = Tagged<IMedicineMachine>(other, tags::kDiagnoze)) {
        // Runs even when no service is under way, because walking across the pad may have left the
        // tools out.
        StopServing(*station, false);
        station->DisableCostumerServiceTimerImage();
    }
}

void ClientService::Attend(IMedicineMachine& station) {
    if (!m_Mover->IsAtRest()) {
        // Walking off the pad frees the hands but keeps the tools until the player stops or leaves.
        if (m_IsActivated) StopServing(station, true);
    } else if (station.IsPacionInDiagnozeChair()) {
        Serve(station);
    } else {
        // An empty chair also puts away tools that were kept while the player walked.
        StopServing(station, false);
    }
}

void ClientService::Serve(IMedicineMachine& station) {
    const DiagnozeType kind = station.ReturnDiagnozeType();
    // The carried stack is only hidden for the service; StopServing shows it again.
    m_MedicineHolder->EnableDisableMedicineVisuals(false);
    station.ActivateRugPlane();
    m_IsActivated = true;
    OvverideAnimation(kind);
    ActivateDiagnozeItems(kind);
    m_Animator->SetBool(kServingParameter, true);
    station.ClientService(m_ClientServiceSpeed * Time::delta());
}

void ClientService::StopServing(IMedicineMachine& station, bool keepTools) {
    m_IsActivated = false;
    station.DiActivateRugPlane();
    m_MedicineHolder->EnableDisableMedicineVisuals(true);
    m_Animator->SetBool(kServingParameter, false);
    // Comes after the serving flag is cleared, and replaces the station's pose set with the
    // carrying one when the stack holds something.
    IsHoldAnimChange();
    if (!keepTools) DiActivateDiagnozeItems(station.ReturnDiagnozeType());
}

void ClientService::ShowDiagnozeItems(DiagnozeType kind, bool show) {
    for (const DiagnozeItemList& entry : m_Items) {
        // The search goes on after a match, so all entries of the same kind show or hide their
        // tools together.
        if (entry.m_DiagnozeType != kind) continue;
        for (const Ref<GameObject>& tool : entry.m_ListObject) {
            if (tool) tool->SetActive(show);
        }
    }
}

void ClientService::OvverideAnimation(DiagnozeType kind) {
    for (const DiagnozeItemList& entry : m_Items) {
        // An entry without poses is passed over, which leaves the current set in place and gives
        // Pick a list that is not empty.
        if (entry.m_DiagnozeType == kind && !entry.m_AnimationOverride.empty()) {
            m_Animator->SetOverrides(Random::Pick(entry.m_AnimationOverride));
        }
    }
}

void ClientService::IsHoldAnimChange() {
    if (!m_MedicineHolder->empty()) m_Animator->SetOverrides(m_HoldMedicineAnimOvveride);
}

void ClientService::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_HoldMedicineSpetcialAnim) m_HoldMedicineAnimOvveride = boost.m_HoldMedicineSpetcialAnim;
    if (boost.m_UpgradeScopteType != SpetcialUpgrade::UpgradeScopeType::Other) ChangeSpetcialAnimation(boost);
}

void ClientService::ChangeSpetcialAnimation(const SpetcialUpgrade& boost) {
    for (DiagnozeItemList& entry : m_Items) {
        for (const SpetcialUpgrade::DiagnozeSpetcialAnimations& poses : boost.m_DiagnozeSpetcialAnim) {
            // Only the stored poses change here; the animator gets one of them the next time Serve
            // runs. Kinds that the boost does not list keep what they have.
            if (poses.m_DiagnozeType == entry.m_DiagnozeType) entry.m_AnimationOverride = poses.m_DiagnozeSpetcialAnim;
        }
    }
}

void ClientService::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_UpgradeScopteType == SpetcialUpgrade::UpgradeScopeType::Other) return;
    m_HoldMedicineAnimOvveride = m_HoldMedicineAnimDefaultOvveride;
    for (DiagnozeItemList& entry : m_Items) {
        // Matched by kind and not by position in the list. Only the poses are put back, since a
        // boost leaves the tools alone.
        const auto authored =
            std::ranges::find(m_ItemsDefault, entry.m_DiagnozeType, &DiagnozeItemList::m_DiagnozeType);
        if (authored != m_ItemsDefault.end()) entry.m_AnimationOverride = authored->m_AnimationOverride;
    }
}

}  // namespace velmora
