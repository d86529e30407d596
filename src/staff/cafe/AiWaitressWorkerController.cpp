/*
 * Drives a waitress through finding a table, fetching its order, handing it over and clearing
 * leftovers. The search claims a table with an open line that some counter can fill;
 * MedicineNeeded then picks line and counter, and TakeMedicine loops until CarrierRounds decides
 * to hand over or choose another line. Whatever the table cannot use goes through DropMedicine,
 * which looks for another guest before it turns to the bin. The remembered table, the line and the
 * claim live in rounds_, while m_Target holds the present walk.
 */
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

// Distance to the waiting place at a counter below which the walk there counts as finished.
constexpr float kStandByCounter = 0.5f;

using Rounds = CarrierRounds;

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
    rounds_.Build(m_NurseTreatment);
}

void AiWaitressWorkerController::OnUpdate() {
    using Self = AiWaitressWorkerController;
    RunState(*this, m_AiNurseStates,
             {&Self::FindDiagnozeZone, &Self::MedicineNeeded, &Self::TakeMedicine, &Self::GiveMedicineToPatient,
              &Self::StandParked, &Self::DropMedicine});
    if (m_Label) m_Label->transform().SetPosition(m_LabelPosition->position());
}

void AiWaitressWorkerController::Then(AiNurseStates next) {
    // The old target is dropped, so a caller that wants a new one must set it after this call;
    // that is why TargetBin() follows Then() and does not precede it.
    m_Target = nullptr;
    m_AiNurseStates = next;
}

void AiWaitressWorkerController::FindDiagnozeZone() {
    WalkHomeWhenIdle();
    // Her own claim must go first, or the IsNurseComing() test below would make her skip the very
    // table she had claimed.
    rounds_.ReleaseClaim();
    for (const Rounds::SpotLink& link : rounds_.spots()) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate() || spot->IsNurseComing() || spot->IsPatientHealthy()) continue;
        rounds_.Remember(link);
        m_MedicineStackHolder = nullptr;
        rounds_.ForgetLine();
        // A table whose guest has just got up holds no order any more.
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        // One open line with a stocked counter is enough to claim the table; the remaining lines
        // are looked at again after each take.
        const bool stocked = std::ranges::any_of(recept->m_Medicine, [this](const MedicineRequirement& line) {
            return Rounds::OpenNeed(line) > 0 && StockedCounter(line.m_MedicineType);
        });
        if (!stocked) continue;
        rounds_.Claim(link);
        if (m_Label) m_Label->DisableLabel();
        Then(States::MedicineNeeded);
        return;
    }
    // No table can be served now, so she finishes the walk to a counter. On arrival the target is
    // cleared, and the next update chooses a counter afresh.
    if (m_Target) {
        m_AiMover->SetDestination(*m_Target);
        if (Distance(transform().position(), m_Target->position()) < kStandByCounter) m_Target = nullptr;
        return;
    }
    for (const Ref<MedicinePickUpPosition>& counter : m_MedicineStackHolderList) {
        // She waits at the first active counter that has nothing to offer, and the label is shown
        // meanwhile.
        if (!Active(counter) || counter->MedicinePickUp()) continue;
        if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
        m_Target = counter->ReturnAiMovePosition();
        m_AiMover->SetDestination(*m_Target);
        return;
    }
}

void AiWaitressWorkerController::MedicineNeeded() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) return Then(States::FindDiagnozeZone);
    if (PacientTreatmentRecept* recept = rounds_.Recept()) {
        const auto& lines = recept->m_Medicine;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (Rounds::OpenNeed(lines[index]) <= 0) continue;
            if (MedicinePickUpPosition* counter = StockedCounter(lines[index].m_MedicineType)) {
                rounds_.FetchFor(static_cast<int>(index));
                m_MedicineStackHolder = counter;
                m_Target = counter->ReturnAiMovePosition();
                m_AiNurseStates = States::TakeMedicine;
                return;
            }
        }
    }
    // Nothing more can be fetched at present, so a part of the order is delivered rather than held
    // back.
    if (Carrying()) {
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return;
    }
    rounds_.ReleaseClaim();
    m_AiNurseStates = States::FindDiagnozeZone;
}

void AiWaitressWorkerController::TakeMedicine() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) {
        rounds_.ReleaseClaim();
        if (!Carrying()) return Then(States::FindDiagnozeZone);
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    if (TakeEnded()) return AfterTake();
    if (IsTaking()) return;
    MedicinePickUpPosition* counter = m_MedicineStackHolder;
    MedicineRequirement* line = rounds_.Line();
    // The counter may have been emptied, or the order changed, during the walk. MedicineNeeded
    // then chooses again from the current state of both.
    if (!Active(counter) || !counter->MedicinePickUp() || !line) return Then(States::MedicineNeeded);
    if (!m_Target) m_Target = counter->ReturnAiMovePosition();
    if (!MovoToTarget()) return;
    Medicine* item = counter->MedicinePickUp();
    // Counted at the take and not at the handover, so that OpenNeed() already treats the item as
    // covered while she carries it.
    rounds_.NoteTake(*line);
    counter->TakeMedicine();
    Carry(*item);
}

void AiWaitressWorkerController::AfterTake() {
    switch (rounds_.Decide(m_MedicineHolder->IsEmptySlot())) {
        case Rounds::AfterTake::TakeMore:
            // The state, line and counter stay as they are, so the next update starts another
            // take. For a line of 2, the first take leaves 1 open and comes here; the second
            // leaves 0.
            return;
        case Rounds::AfterTake::HandOver:
            TargetSpot();
            m_AiNurseStates = States::GiveMedicineToPatient;
            return;
        case Rounds::AfterTake::ChooseNext:
            return Then(States::MedicineNeeded);
    }
}

void AiWaitressWorkerController::GiveMedicineToPatient() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) {
        rounds_.ReleaseClaim();
        if (!Carrying()) return Then(States::FindDiagnozeZone);
        // The claim was released above, and this search accepts only tables that no carrier is
        // coming to. Redirect() then changes the remembered table without claiming it.
        if (const Rounds::SpotLink other = rounds_.UnclaimedSpotNeeding(m_MedicineHolder->ReturnMedicineList());
            other.get()) {
            rounds_.Redirect(other);
            TargetSpot();
            return;
        }
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    TargetSpot();
    if (!MovoToTarget() || spot->IsMedicineGiving()) return;
    // A copy, because removing an item changes the holder's own list.
    const std::vector<Ref<Medicine>> carried = m_MedicineHolder->ReturnMedicineList();
    if (PacientTreatmentRecept* recept = rounds_.Recept()) {
        for (const Ref<Medicine>& item : carried) {
            if (!item) continue;
            // Only the given count matters here, as her own item is already among the fetched
            // ones: with 1 needed, 0 given and 1 fetched, OpenNeed() is 0, yet the item still
            // belongs to this guest.
            const bool fits = std::ranges::any_of(recept->m_Medicine, [&](const MedicineRequirement& line) {
                return line.m_MedicineType == item->m_MedicineType && line.m_MedicineGive < line.m_MedicineNeeded;
            });
            if (!fits) continue;
            m_MedicineHolder->RemoveMedicineFromList(*item);
            spot->IncreaseMedineGivedCount(item->m_MedicineType);
            spot->GiveMedicineToPacient(*item);
            // One item per update; the next waits until IsMedicineGiving() is false again.
            return;
        }
    }
    if (!carried.empty()) {
        Then(States::DropMedicine);
        TargetBin();
        return;
    }
    // Her hands are empty. A table with an open line keeps her and her claim; a missing
    // prescription counts as nothing open.
    Then(Rounds::AnyOpen(rounds_.Recept()) ? States::MedicineNeeded : States::FindDiagnozeZone);
}

bool AiWaitressWorkerController::CheckPatientsForLeftovers() {
    if (!Carrying()) return false;
    for (const Ref<Medicine>& item : m_MedicineHolder->ReturnMedicineList()) {
        // The strict count behind SpotLacking() leaves out a line that another carrier's fetched
        // item will fill: needed 1, given 0, fetched 1 is no match.
        const Rounds::SpotLink found = item ? rounds_.SpotLacking(item->m_MedicineType) : Rounds::SpotLink{};
        if (!found.get()) continue;
        rounds_.Redirect(found);
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return true;
    }
    return false;
}

void AiWaitressWorkerController::DropMedicine() {
    // Repeated on every update of the walk to the bin, so a guest who starts to lack an item on
    // the way still gets it.
    if (CheckPatientsForLeftovers()) return;
    if (!m_TrashBox) return Then(States::FindDiagnozeZone);
    TargetBin();
    if (!MovoToTarget()) return;
    // The condition does the work: each call bins one item, until it reports false.
    while (BinFirst(*m_TrashBox)) {
    }
    Then(States::FindDiagnozeZone);
}

MedicinePickUpPosition* AiWaitressWorkerController::StockedCounter(MedicineType type) const {
    for (const Ref<MedicinePickUpPosition>& counter : m_MedicineStackHolderList) {
        if (Active(counter) && counter->MedicinePickUp() && counter->ReturnType() == type) return counter;
    }
    return nullptr;
}

void AiWaitressWorkerController::TargetSpot() {
    IPatientTreatment* spot = rounds_.remembered();
    m_Target = spot ? spot->ReturnAiMovingPosition() : nullptr;
}

void AiWaitressWorkerController::TargetBin() {
    // Without a bin the target is left as it was.
    if (m_TrashBox) m_Target = m_TrashBox->ReturnAiMovePosition();
}

}  // namespace velmora
