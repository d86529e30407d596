#include "staff/cafe/AiWaitressWorkerController.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using States = AiWaitressWorkerController::AiNurseStates;

constexpr float kStandByCounter = 0.5f;

int OpenNeed(const MedicineRequirement& line) {
    return line.m_MedicineNeeded - std::max(line.m_MedicineGive, line.m_MedicineAiTake);
}

int Unserved(const MedicineRequirement& line) {
    return line.m_MedicineNeeded - line.m_MedicineGive - line.m_MedicineAiTake;
}

bool AnyOpen(const PacientTreatmentRecept* recept) {
    return recept &&
           std::ranges::any_of(recept->m_Medicine, [](const MedicineRequirement& line) { return OpenNeed(line) > 0; });
}

}  // namespace

AiWaitressWorkerController::AiWaitressWorkerController()
    : AiWorker(WorkerFrame{.scope = UpgradeScopeType::WAITRESS_WORKER,
                           .globalTypes = {UpgradeType::INCREASE_WALKSPEED},
                           .localTypes = {UpgradeType::INCREASE_WALKSPEED},
                           .unlockBurst = false,
                           .rushHourWalk = false}) {}

void AiWaitressWorkerController::OnCreate() {
    AiWorker::OnCreate();
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    for (const Ref<NurseTreatment>& marker : m_NurseTreatment) {
        if (!marker) continue;
        if (IPatientTreatment* spot = marker->ReturnPatientTreatment()) {
            m_PacientTreatmentList.push_back({Ref<Component>(dynamic_cast<Component*>(spot)), spot});
        }
    }
}

void AiWaitressWorkerController::OnUpdate() {
    switch (m_AiNurseStates) {
        case States::FindDiagnozeZone:
            FindDiagnozeZone();
            break;
        case States::MedicineNeeded:
            MedicineNeeded();
            break;
        case States::TakeMedicine:
            TakeMedicine();
            break;
        case States::GiveMedicineToPatient:
            GiveMedicineToPatient();
            break;
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
        case States::DropMedicine:
            DropMedicine();
            break;
        default:
            break;
    }
    if (m_Label) m_Label->transform().SetPosition(m_LabelPosition->position());
}

void AiWaitressWorkerController::Then(AiNurseStates next) {
    m_Target = nullptr;
    m_AiNurseStates = next;
}

void AiWaitressWorkerController::FindDiagnozeZone() {
    WalkHomeWhenIdle();
    ReleaseClaim();
    for (const SpotLink& link : m_PacientTreatmentList) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate() || spot->IsNurseComing() || spot->IsPatientHealthy()) continue;
        m_PacientTreatment = link;
        m_MedicineStackHolder = nullptr;
        m_MedicineRequirement = -1;
        // A table whose guest has just got up holds no order any more.
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        const bool stocked = std::ranges::any_of(recept->m_Medicine, [this](const MedicineRequirement& line) {
            return OpenNeed(line) > 0 && StockedCounter(line.m_MedicineType);
        });
        if (!stocked) continue;
        Claim(link);
        if (m_Label) m_Label->DisableLabel();
        Then(States::MedicineNeeded);
        return;
    }
    if (m_Target) {
        m_AiMover->SetDestination(*m_Target);
        if (Distance(transform().position(), m_Target->position()) < kStandByCounter) m_Target = nullptr;
        return;
    }
    for (const Ref<MedicinePickUpPosition>& counter : m_MedicineStackHolderList) {
        if (!Active(counter) || counter->MedicinePickUp()) continue;
        if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
        m_Target = counter->ReturnAiMovePosition();
        m_AiMover->SetDestination(*m_Target);
        return;
    }
}

void AiWaitressWorkerController::MedicineNeeded() {
    IPatientTreatment* spot = m_PacientTreatment.get();
    if (!spot || !spot->IsObjectActivate()) return Then(States::FindDiagnozeZone);
    if (PacientTreatmentRecept* recept = Recept()) {
        const auto& lines = recept->m_Medicine;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (OpenNeed(lines[index]) <= 0) continue;
            if (MedicinePickUpPosition* counter = StockedCounter(lines[index].m_MedicineType)) {
                m_MedicineRequirement = static_cast<int>(index);
                m_MedicineStackHolder = counter;
                m_Target = counter->ReturnAiMovePosition();
                m_AiNurseStates = States::TakeMedicine;
                return;
            }
        }
    }
    if (Carrying()) {
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return;
    }
    ReleaseClaim();
    m_AiNurseStates = States::FindDiagnozeZone;
}

void AiWaitressWorkerController::TakeMedicine() {
    IPatientTreatment* spot = m_PacientTreatment.get();
    if (!spot || !spot->IsObjectActivate()) {
        ReleaseClaim();
        if (!Carrying()) return Then(States::FindDiagnozeZone);
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    if (TakeEnded()) return AfterTake();
    if (IsTaking()) return;
    MedicinePickUpPosition* counter = m_MedicineStackHolder;
    MedicineRequirement* line = Line();
    if (!Active(counter) || !counter->MedicinePickUp() || !line) return Then(States::MedicineNeeded);
    if (!m_Target) m_Target = counter->ReturnAiMovePosition();
    if (!MovoToTarget()) return;
    Medicine* item = counter->MedicinePickUp();
    neededAtTake_ = line->m_MedicineNeeded;
    givenAtTake_ = line->m_MedicineGive;
    ++line->m_MedicineAiTake;
    counter->TakeMedicine();
    Carry(*item);
}

void AiWaitressWorkerController::AfterTake() {
    const MedicineRequirement* line = Line();
    const PacientTreatmentRecept* recept = Recept();
    if (!line || !recept) return Then(States::MedicineNeeded);
    const bool stillOpen = neededAtTake_ - std::max(givenAtTake_, line->m_MedicineAiTake) > 0;
    if (stillOpen && m_MedicineHolder->IsEmptySlot()) return;
    const auto& lines = recept->m_Medicine;
    const bool allTaken = std::ranges::all_of(
        lines, [](const MedicineRequirement& each) { return each.m_MedicineAiTake >= each.m_MedicineNeeded; });
    const bool allGiven = std::ranges::all_of(
        lines, [](const MedicineRequirement& each) { return each.m_MedicineGive >= each.m_MedicineNeeded; });
    if (!m_MedicineHolder->IsEmptySlot() || allTaken || allGiven) {
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
    } else {
        Then(States::MedicineNeeded);
    }
}

void AiWaitressWorkerController::GiveMedicineToPatient() {
    IPatientTreatment* spot = m_PacientTreatment.get();
    if (!spot || !spot->IsObjectActivate()) {
        ReleaseClaim();
        if (!Carrying()) return Then(States::FindDiagnozeZone);
        if (const SpotLink other = SpotForCarried(true); other.get()) {
            m_PacientTreatment = other;
            TargetSpot();
            return;
        }
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    TargetSpot();
    if (!MovoToTarget() || spot->IsMedicineGiving()) return;
    const std::vector<Ref<Medicine>> carried = m_MedicineHolder->ReturnMedicineList();
    if (PacientTreatmentRecept* recept = Recept()) {
        for (const Ref<Medicine>& item : carried) {
            if (!item) continue;
            const bool fits = std::ranges::any_of(recept->m_Medicine, [&](const MedicineRequirement& line) {
                return line.m_MedicineType == item->m_MedicineType && line.m_MedicineGive < line.m_MedicineNeeded;
            });
            if (!fits) continue;
            m_MedicineHolder->RemoveMedicineFromList(*item);
            spot->IncreaseMedineGivedCount(item->m_MedicineType);
            spot->GiveMedicineToPacient(*item);
            return;
        }
    }
    if (!carried.empty()) {
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    Then(AnyOpen(Recept()) ? States::MedicineNeeded : States::FindDiagnozeZone);
}

bool AiWaitressWorkerController::CheckPatientsForLeftovers() {
    if (!Carrying()) return false;
    const SpotLink found = SpotForCarried(false);
    if (!found.get()) return false;
    if (found.get() != claimed()) ReleaseClaim();
    m_PacientTreatment = found;
    TargetSpot();
    m_AiNurseStates = States::GiveMedicineToPatient;
    return true;
}

void AiWaitressWorkerController::DropMedicine() {
    if (CheckPatientsForLeftovers()) return;
    if (!m_TrashBox) return Then(States::FindDiagnozeZone);
    TargetBin();
    if (!MovoToTarget()) return;
    while (BinFirst(*m_TrashBox)) {
    }
    Then(States::FindDiagnozeZone);
}

AiWaitressWorkerController::SpotLink AiWaitressWorkerController::SpotForCarried(bool unclaimedOnly) const {
    for (const Ref<Medicine>& item : m_MedicineHolder->ReturnMedicineList()) {
        if (!item) continue;
        for (const SpotLink& link : m_PacientTreatmentList) {
            IPatientTreatment* spot = link.get();
            if (!spot || !spot->IsObjectActivate() || (unclaimedOnly && spot->IsNurseComing())) continue;
            const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
            if (!recept) continue;
            const bool lacks = std::ranges::any_of(recept->m_Medicine, [&](const MedicineRequirement& line) {
                return line.m_MedicineType == item->m_MedicineType &&
                       (unclaimedOnly ? OpenNeed(line) : Unserved(line)) > 0;
            });
            if (lacks) return link;
        }
    }
    return {};
}

void AiWaitressWorkerController::Claim(const SpotLink& spot) {
    spot.get()->NurseComing(true);
    claimed_ = spot;
    claimedRecept_ = spot.get()->ReturnPacientRecept();
}

void AiWaitressWorkerController::ReleaseClaim() {
    IPatientTreatment* spot = claimed_.get();
    if (spot && spot->IsNurseComing() && spot->ReturnPacientRecept() == claimedRecept_) spot->NurseComing(false);
    claimed_ = {};
    claimedRecept_ = nullptr;
}

PacientTreatmentRecept* AiWaitressWorkerController::Recept() const {
    IPatientTreatment* spot = m_PacientTreatment.get();
    return spot ? spot->ReturnPacientRecept() : nullptr;
}

MedicineRequirement* AiWaitressWorkerController::Line() const {
    PacientTreatmentRecept* recept = Recept();
    if (!recept || m_MedicineRequirement < 0 || m_MedicineRequirement >= static_cast<int>(recept->m_Medicine.size())) {
        return nullptr;
    }
    return &recept->m_Medicine[static_cast<std::size_t>(m_MedicineRequirement)];
}

MedicinePickUpPosition* AiWaitressWorkerController::StockedCounter(MedicineType type) const {
    for (const Ref<MedicinePickUpPosition>& counter : m_MedicineStackHolderList) {
        if (Active(counter) && counter->MedicinePickUp() && counter->ReturnType() == type) return counter;
    }
    return nullptr;
}

void AiWaitressWorkerController::TargetSpot() {
    IPatientTreatment* spot = m_PacientTreatment.get();
    m_Target = spot ? spot->ReturnAiMovingPosition() : nullptr;
}

void AiWaitressWorkerController::TargetBin() {
    if (m_TrashBox) m_Target = m_TrashBox->ReturnAiMovePosition();
}

}  // namespace velmora
