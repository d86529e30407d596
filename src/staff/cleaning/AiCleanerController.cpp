/*
 * Runs the cleaner as a state machine, one state handler per physics step. FindCleaningSpot is the
 * hub: a bed on offer leads to GoClean and Clean, and without one a paper round leads from the
 * dispenser to the toilets and, when rolls are left over, to the bin. The chosen bed and toilets
 * are remembered in m_CleaningBed and m_SelectedToilets, so that an abandoned job or parking can
 * give them back. Walking goes through m_Target, which is set before a moving state is entered.
 */
#include "staff/cleaning/AiCleanerController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/amenities/Toilet.h"
#include "patients/amenities/Trash.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/CleaningSpotManager.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiCleanerController::AiCleanerStates;

constexpr int kToiletsPerRound = 3;

}  // namespace

AiCleanerController::AiCleanerController()
    : AiSavingWorker(WorkerFrame{.scope = UpgradeScopeType::CLEANER,
                                 .globalTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED, INCREASE_WORK_SPEED},
                                 .localTypes = {INCREASE_WALKSPEED, INCREASE_CLEAN_SPEED}}) {}

void AiCleanerController::OnCreate() {
    AiSavingWorker::OnCreate();
    m_CleaningSpotManager = FindObject<CleaningSpotManager>();
}

// The global work speed and the local clean speed both end up in m_CleaningSpeed. The value
// replaces the old one instead of adding to it, so whichever of the two is applied last counts.
void AiCleanerController::ApplyUpgrade(UpgradeType type, float value) {
    if (type == INCREASE_WORK_SPEED || type == INCREASE_CLEAN_SPEED) {
        m_CleaningSpeed = value;
    } else {
        AiSavingWorker::ApplyUpgrade(type, value);
    }
}

// Parking can cut into a job at any point, so the mop is put away and the bed and toilets are
// given back here. Both releases cope with nothing being held.
void AiCleanerController::EnterParkedState() {
    Mop(false);
    ReleaseBed();
    ReleaseToilets();
    m_AiCleanerStates = States::Upgrade;
}

void AiCleanerController::OnPhysicsStep() {
    switch (m_AiCleanerStates) {
        case States::FindCleaningSpot:
            FindCleaningSpot();
            break;
        case States::GoClean:
            GoClean();
            break;
        case States::Clean:
            Clean();
            break;
        case States::MoveToTakeToiletPaper:
            MoveToTakeToiletPaper();
            break;
        case States::MoveToPutToiletPaper:
            MoveToPutToiletPaper();
            break;
        case States::MoveToDropToiletPaper:
            MoveToDropToiletPaper();
            break;
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
    }
}

void AiCleanerController::FindCleaningSpot() {
    WalkHomeWhenIdle();
    // Asking again must not keep the last bed claimed.
    ReleaseBed();
    if (CleaningBed* bed = m_CleaningSpotManager ? m_CleaningSpotManager->ReturnCleaningEmptySpot() : nullptr) {
        m_CleaningBed = bed;
        m_Target = bed->ReturnAiMovePosition();
        m_AiCleanerStates = States::GoClean;
        return;
    }
    // Paper comes second to beds: this point is reached only when no bed was offered. An inactive
    // dispenser ends the step before any toilet is claimed for paper that cannot be fetched.
    if (!m_ToiletPaperPickUpPosition || !m_ToiletPaperPickUpPosition->gameObject().activeInHierarchy()) return;
    SelectToilets(kToiletsPerRound);
    if (m_SelectedToilets.empty()) return;
    m_Target = m_ToiletPaperPickUpPosition->ReturnAiMovePosition();
    m_AiCleanerStates = States::MoveToTakeToiletPaper;
}

bool AiCleanerController::BedGone() const {
    // A clean bed counts as gone too, so one test serves for a bed lost on the way in GoClean and
    // for a finished one in Clean.
    return !m_CleaningBed || m_CleaningBed->IsBedClean() || !m_CleaningBed->gameObject().activeInHierarchy();
}

void AiCleanerController::GoClean() {
    // The claim on a bed that was switched off is not dropped here but by ReleaseBed in the next
    // FindCleaningSpot.
    if (BedGone()) {
        m_Target = nullptr;
        m_AiCleanerStates = States::FindCleaningSpot;
        return;
    }
    if (!MovoToTarget()) return;
    Mop(true);
    m_CleaningBed->StartCleaning();
    m_CleaningBed->AiStartCleaning(true);
    m_AiCleanerStates = States::Clean;
}

void AiCleanerController::Clean() {
    // The test is made twice: before the work because the bed may have gone since the last step,
    // and after it because this step may have finished the bed. At speed 1 and a step of 0.02 s,
    // one call cleans 0.02.
    if (!BedGone()) m_CleaningBed->CleanBed(m_CleaningSpeed * Time::delta());
    if (!BedGone()) return;
    Mop(false);
    // ReleaseBed passes over clean beds, so the cleaning mark has to come off here.
    if (m_CleaningBed) m_CleaningBed->AiStartCleaning(false);
    m_CleaningBed = nullptr;
    m_AiCleanerStates = States::FindCleaningSpot;
}

void AiCleanerController::Mop(bool mopping) {
    if (m_Animator) m_Animator->SetBool("Clean", mopping);
    if (m_CleaningObject) m_CleaningObject->SetActive(mopping);
}

void AiCleanerController::ReleaseBed() {
    if (m_CleaningBed && !m_CleaningBed->IsBedClean()) {
        m_CleaningBed->SetAiCleaning(false);
        m_CleaningBed->AiStartCleaning(false);
    }
    m_CleaningBed = nullptr;
}

// Clearing the list gives no claim back, so callers must have emptied or released it first.
// Marking each pick at once makes later searches skip that toilet.
void AiCleanerController::SelectToilets(int limit) {
    m_SelectedToilets.clear();
    for (const Ref<Toilet>& toilet : m_Toilets) {
        if (std::ssize(m_SelectedToilets) >= limit) break;
        if (!toilet || !toilet->IsNeededToiletPaper() || toilet->IsClaimed()) continue;
        toilet->IsComingNurse(true);
        m_SelectedToilets.push_back(toilet);
    }
}

void AiCleanerController::ReleaseToilets() {
    for (const Ref<Toilet>& toilet : m_SelectedToilets) {
        if (toilet) toilet->IsComingNurse(false);
    }
    m_SelectedToilets.clear();
}

void AiCleanerController::TargetFirstToilet() {
    std::erase_if(m_SelectedToilets, [](const Ref<Toilet>& toilet) { return !toilet; });
    // When all the selected toilets have gone, m_Target stays as it was, and MoveToPutToiletPaper
    // searches for new ones from there.
    if (!m_SelectedToilets.empty()) m_Target = m_SelectedToilets.front()->ReturnAiMovePosition();
}

void AiCleanerController::MoveToTakeToiletPaper() {
    if (!MovoToTarget() || IsTaking()) return;
    MedicinePickUpPosition& dispenser = *m_ToiletPaperPickUpPosition;
    // Rolls are taken one at a time. With a free slot and another roll on offer this step only
    // returns, and a later one takes it; otherwise the round sets off with what is carried.
    if (TakeEnded()) {
        if (!m_MedicineHolder->IsEmptySlot() || !dispenser.MedicinePickUp()) {
            TargetFirstToilet();
            m_AiCleanerStates = States::MoveToPutToiletPaper;
        }
        return;
    }
    Medicine* roll = dispenser.MedicinePickUp();
    if (!roll) {
        ReleaseToilets();
        m_AiCleanerStates = States::FindCleaningSpot;
        return;
    }
    dispenser.TakeMedicine();
    Carry(*roll);
}

void AiCleanerController::MoveToPutToiletPaper() {
    if (!MovoToTarget()) return;
    Medicine* roll = m_MedicineHolder->ReturnMedicineByType(MedicineType::Toilet_Paper);
    if (!roll) {
        // Fewer rolls than toilets: those left over wait for the next round, not for ever.
        ReleaseToilets();
        m_AiCleanerStates = States::FindCleaningSpot;
        return;
    }
    std::erase_if(m_SelectedToilets, [](const Ref<Toilet>& toilet) { return !toilet; });
    if (!m_SelectedToilets.empty()) {
        // The visited toilet leaves the list whether or not it still needs paper, so each visit
        // shortens the round. With 3 rolls and 1 toilet, the visit leaves 2 rolls and an empty
        // list, and the search below claims up to 2 more toilets.
        Toilet& toilet = *m_SelectedToilets.front();
        m_SelectedToilets.erase(m_SelectedToilets.begin());
        const bool needed = toilet.IsNeededToiletPaper();
        if (needed) {
            m_MedicineHolder->RemoveMedicineFromList(*roll);
            toilet.GiveToiletPaper(*roll);
        }
        if (!m_SelectedToilets.empty()) {
            // The player got there first: the roll goes on to the next toilet.
            if (!needed) Log::Info("Works");
            return TargetFirstToilet();
        }
        if (m_MedicineHolder->empty()) {
            m_AiCleanerStates = States::FindCleaningSpot;
            return;
        }
    }
    // Rolls left and nowhere planned: toilets that ran out meanwhile, else the bin.
    SelectToilets(static_cast<int>(m_MedicineHolder->ReturnMedicineList().size()));
    if (!m_SelectedToilets.empty()) return TargetFirstToilet();
    if (!m_TrashBox) {
        m_AiCleanerStates = States::FindCleaningSpot;
        return;
    }
    m_Target = m_TrashBox->ReturnAiMovePosition();
    m_AiCleanerStates = States::MoveToDropToiletPaper;
}

void AiCleanerController::MoveToDropToiletPaper() {
    if (!MovoToTarget()) return;
    // The state lasts for as long as BinFirst returns true, with one call per step, and ends when
    // it returns false or the bin has gone.
    if (!m_TrashBox || !BinFirst(*m_TrashBox)) m_AiCleanerStates = States::FindCleaningSpot;
}

}  // namespace velmora
