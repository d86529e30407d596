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

constexpr std::string_view kServing = "Diagnoze";

ReceptionDeskManager* DeskOf(const Collider& volume) {
    return Tagged<ReceptionDeskManager>(volume, tags::kReceptionDesk);
}

IMedicineMachine* StationOf(const Collider& volume) {
    return Tagged<IMedicineMachine>(volume, tags::kDiagnoze);
}

}  // namespace

void ClientService::OnCreate() {
    m_HoldMedicineAnimDefaultOvveride = m_HoldMedicineAnimOvveride;
    m_ItemsDefault = m_Items;
}

void ClientService::OnEnable() {
    Listen(SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade, &ClientService::ActivateSpetcialUpgrade);
    Listen(SpetcialUpgrades::Instance()->m_DefaultUpgrade, &ClientService::DisableSpetcialUpgrade);
}

void ClientService::OnTriggerEnter(Collider& other) {
    if (auto* desk = DeskOf(other)) desk->EnableCostumerServiceTimerImage();
    if (auto* station = StationOf(other)) station->EnableCostumerServiceTimerImage();
}

void ClientService::OnTriggerStay(Collider& other) {
    if (auto* desk = DeskOf(other); desk && m_Mover->IsAtRest()) {
        desk->ClientService(m_ClientServiceSpeed * Time::delta());
    }
    if (auto* station = StationOf(other)) Attend(*station);
}

void ClientService::OnTriggerExit(Collider& other) {
    if (auto* desk = DeskOf(other)) desk->DisableCostumerServiceTimerImage();
    if (auto* station = StationOf(other)) {
        StopServing(*station);
        ShowDiagnozeItems(station->ReturnDiagnozeType(), false);
        station->DisableCostumerServiceTimerImage();
    }
}

void ClientService::Attend(IMedicineMachine& station) {
    if (!m_Mover->IsAtRest()) {
        if (m_IsActivated) StopServing(station);
    } else if (station.IsPacionInDiagnozeChair()) {
        Serve(station);
    } else {
        StopServing(station);
        ShowDiagnozeItems(station.ReturnDiagnozeType(), false);
    }
}

void ClientService::Serve(IMedicineMachine& station) {
    m_IsActivated = true;
    m_MedicineHolder->EnableDisableMedicineVisuals(false);
    station.ActivateRugPlane();
    OvverideAnimation(station.ReturnDiagnozeType());
    ShowDiagnozeItems(station.ReturnDiagnozeType(), true);
    m_Animator->SetBool(kServing, true);
    station.ClientService(m_ClientServiceSpeed * Time::delta());
}

void ClientService::StopServing(IMedicineMachine& station) {
    m_IsActivated = false;
    m_MedicineHolder->EnableDisableMedicineVisuals(true);
    station.DiActivateRugPlane();
    m_Animator->SetBool(kServing, false);
    if (!m_MedicineHolder->empty()) m_Animator->SetOverrides(m_HoldMedicineAnimOvveride);
}

void ClientService::ShowDiagnozeItems(DiagnozeType kind, bool show) {
    for (const DiagnozeItemList& entry : m_Items) {
        if (entry.m_DiagnozeType != kind) continue;
        for (GameObject* tool : entry.m_ListObject) tool->SetActive(show);
    }
}

void ClientService::OvverideAnimation(DiagnozeType kind) {
    for (const DiagnozeItemList& entry : m_Items) {
        if (entry.m_DiagnozeType != kind || entry.m_AnimationOverride.empty()) continue;
        m_Animator->SetOverrides(Random::Pick(entry.m_AnimationOverride));
    }
}

void ClientService::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_HoldMedicineSpetcialAnim) m_HoldMedicineAnimOvveride = boost.m_HoldMedicineSpetcialAnim;
    if (!boost.ridden()) return;
    for (DiagnozeItemList& entry : m_Items) {
        for (const auto& poses : boost.m_DiagnozeSpetcialAnim) {
            if (poses.m_DiagnozeType == entry.m_DiagnozeType) entry.m_AnimationOverride = poses.m_DiagnozeSpetcialAnim;
        }
    }
}

void ClientService::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    m_HoldMedicineAnimOvveride = m_HoldMedicineAnimDefaultOvveride;
    m_Items = m_ItemsDefault;
}

}  // namespace velmora
