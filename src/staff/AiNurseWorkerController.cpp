/*
 * Runs a nurse as a state machine that calls one handler per frame, and each handler does a step
 * of work or names the next state. A round starts with the search for a patient spot whose
 * prescription a shelf can help fill, goes on to fetching items until the round's bookkeeping says
 * to hand over, and ends with giving them out one by one. Upgraded medicines come from a pick-up
 * point or, failing that, lead to feeding a machine. Items left over go to another patient, back
 * to a shelf or into the bin. The remembered spot, the current target and the carried stack are
 * shared by the handlers, so a state must be entered with its source or target already set.
 */
#include "staff/AiNurseWorkerController.h"

#include <algorithm>
#include <optional>

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "presentation/labels/Label.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/WareHouseNeedMedicineLabels.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum MedicineType;
using enum UpgradeType;
using States = AiNurseWorkerController::AiNurseStates;

// Distance from an empty shelf's point at which a waiting nurse drops it as a target.
constexpr float kStandByShelf = 0.5f;
// How long the nurse stands at a machine after feeding it, before choosing the next job.
constexpr float kFeedPauseSeconds = 3;

/// The item a machine upgrades into the kind, if the kind is an upgraded medicine.
std::optional<MedicineType> BaseOf(MedicineType type) {
    // Upgraded_Syrup gives Syrup, while Pill gives nothing, which tells MedicineNeeded that
    // neither a special point nor a machine applies to that line.
    switch (type) {
        case Upgraded_Pill:
            return Pill;
        case Upgraded_Syrup:
            return Syrup;
        case Upgraded_Bandage:
            return Bandage;
        case Upgraded_Syringe:
            return Syringe;
        default:
            return std::nullopt;
    }
}

using Rounds = CarrierRounds;

}  // namespace

// Both upgrade sources may change carry capacity and walk speed. The remaining frame settings keep
// their defaults, so arrival counts at 0.5.
AiNurseWorkerController::AiNurseWorkerController()
    : AiLabelledWorker(WorkerFrame{.scope = UpgradeScopeType::NURSE,
                                   .globalTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED},
                                   .localTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED}},
                       LabelEnum::WareHouseMedicineCountLabel) {}

void AiNurseWorkerController::OnCreate() {
    // The base must run first, because it fetches m_Label, from which the icon part is then taken.
    AiLabelledWorker::OnCreate();
    if (m_Label && !m_NeedMedicineLabel) m_NeedMedicineLabel = m_Label->GetComponent<WareHouseNeedMedicineLabels>();
    rounds_.Build(m_NurseTreatment);
}

void AiNurseWorkerController::OnUpdate() {
    using Self = AiNurseWorkerController;
    // The state's number is the index into this list, so it must follow the order of
    // AiNurseStates: Upgrade is 4 and finds StandParked at index 4. A new state needs its handler
    // at the same place.
    RunState(*this, m_AiNurseStates,
             {&Self::FindDiagnozeZone, &Self::MedicineNeeded, &Self::TakeMedicine, &Self::GiveMedicineToPatient,
              &Self::StandParked, &Self::DropMedicine, &Self::WhereToPutMedicine, &Self::PutMedicineBackIntoStack,
              &Self::WichIngridientToTake, &Self::PutIngridiant, &Self::TakeIngridient});
    KeepLabelOver();
}

void AiNurseWorkerController::FindDiagnozeZone() {
    WalkHomeWhenIdle();
    // Handlers that return here after losing their spot may still hold a claim, so it is given up
    // before the search.
    rounds_.ReleaseClaim();
    for (const Rounds::SpotLink& link : rounds_.spots()) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate() || spot->IsNurseComing() || spot->IsPatientHealthy()) continue;
        rounds_.Remember(link);
        Forget();
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        // One open line with a stocked shelf is enough to take the spot on. Pick-up points and
        // machines are not looked at until MedicineNeeded.
        const bool stocked = std::ranges::any_of(recept->m_Medicine, [this](const MedicineRequirement& line) {
            return Rounds::OpenNeed(line) > 0 && StockedShelf(line.m_MedicineType);
        });
        if (!stocked) continue;
        rounds_.Claim(link);
        if (m_Label) m_Label->DisableLabel();
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    // No spot was claimed, so a target left from before is walked to first. This branch returns,
    // so the shelves below are not searched again until the target has been dropped.
    if (m_Target) {
        m_AiMover->SetDestination(*m_Target);
        if (Distance(transform().position(), m_Target->position()) < kStandByShelf) m_Target = nullptr;
        return;
    }
    // With nothing to fetch, the nurse goes to the first active empty shelf in list order and
    // shows its medicine on the label. Claiming a spot hides the label again.
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (!Active(shelf) || !shelf->IsEmpty()) continue;
        if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
        if (m_NeedMedicineLabel) m_NeedMedicineLabel->ActivateIconSprite(shelf->ReturnMedicineType());
        Target(shelf->ReturnAiNurseMovePosition());
        m_AiMover->SetDestination(*m_Target);
        return;
    }
}

// Chooses the next job in a fixed order: an open line with a stocked shelf, then an upgraded line
// through a point or machine, then handing over what is carried, and last giving the round up.
void AiNurseWorkerController::MedicineNeeded() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        m_AiNurseStates = States::FindDiagnozeZone;
        return;
    }
    if (PacientTreatmentRecept* recept = rounds_.Recept()) {
        const auto& lines = recept->m_Medicine;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (Rounds::OpenNeed(lines[index]) <= 0) continue;
            if (MedicineStackHolder* shelf = StockedShelf(lines[index].m_MedicineType)) {
                rounds_.FetchFor(static_cast<int>(index));
                m_MedicineStackHolder = shelf;
                m_MedicinePickUpPosition = nullptr;
                source_ = Source::Shelf;
                Target(shelf->ReturnAiNurseMovePosition());
                m_AiNurseStates = States::TakeMedicine;
                return;
            }
        }
        // Reached only when no open line has a stocked shelf. For each upgraded line, the points
        // are tried before the machines.
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const MedicineType type = lines[index].m_MedicineType;
            const std::optional<MedicineType> base = BaseOf(type);
            if (Rounds::OpenNeed(lines[index]) <= 0 || !base) continue;
            for (const Ref<MedicinePickUpPosition>& point : m_SpetcialMedicinePickUpPositions) {
                if (!Active(point) || point->ReturnType() != type) continue;
                rounds_.FetchFor(static_cast<int>(index));
                // Source and pointer change together, since TakeMedicine reads the pointer that
                // source_ names. The other one is cleared so that no stale source remains.
                m_MedicinePickUpPosition = point;
                m_MedicineStackHolder = nullptr;
                source_ = Source::SpecialPoint;
                Target(point->ReturnAiMovePosition());
                m_AiNurseStates = States::TakeMedicine;
                return;
            }
            for (const Ref<GameObject>& object : m_MachineList) {
                if (!object || !object->activeInHierarchy()) continue;
                IMachine* machine = object->GetComponent<IMachine>();
                if (!machine || !machine->IsNeededIngridiant(*base)) continue;
                const Recipe* recipe = machine->ReturnIngridientList();
                // A machine whose next ingredient no shelf holds is skipped, or she would choose it again and again.
                const IgridiantNeeded* next = recipe ? NextIngredient(*recipe) : nullptr;
                if (!next || !ShelfOf(next->m_IngridiantType)) continue;
                m_Machine = object;
                // The recipe is copied because WichIngridientToTake runs in a later frame and
                // works from this copy.
                m_IngridientMachine = *recipe;
                m_AiNurseStates = States::WichIngridientToTake;
                return;
            }
        }
    }
    // Nothing more can be fetched now, so a partly filled order is still delivered.
    if (Carrying()) {
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return;
    }
    rounds_.ReleaseClaim();
    m_AiNurseStates = States::FindDiagnozeZone;
}

// Fetches one item per pass: walk to the source, pick up, wait for the hand-over to end, then let
// AfterTake decide. The checks run in that order, so a finished take is handled before a new one
// can start.
void AiNurseWorkerController::TakeMedicine() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        rounds_.ReleaseClaim();
        if (Carrying()) {
            // DropMedicine looks for another patient before it throws anything away, so the bin is
            // only the fallback.
            TargetBin();
            m_AiNurseStates = States::DropMedicine;
        } else {
            m_AiNurseStates = States::FindDiagnozeZone;
        }
        return;
    }
    if (TakeEnded()) {
        AfterTake();
        return;
    }
    if (IsTaking()) return;
    const bool sourceGone = source_ == Source::Shelf ? !m_MedicineStackHolder || m_MedicineStackHolder->IsEmpty()
                            : source_ == Source::SpecialPoint ? !Active(m_MedicinePickUpPosition)
                                                              : true;
    MedicineRequirement* line = rounds_.Line();
    // The shelf may have been emptied or the point switched off during the walk, so the choice is
    // made afresh.
    if (sourceGone || !line) {
        m_Target = nullptr;
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    // Arriving drops the target. When AfterTake asks for more from the same source, the state
    // stays the same and the target has to be set again here.
    if (!m_Target) {
        Target(source_ == Source::Shelf ? m_MedicineStackHolder->ReturnAiNurseMovePosition()
                                        : m_MedicinePickUpPosition->ReturnAiMovePosition());
    }
    if (!MovoToTarget()) return;
    Medicine* item =
        source_ == Source::Shelf ? m_MedicineStackHolder->MedicinePickUp() : m_MedicinePickUpPosition->MedicinePickUp();
    // With no item to pick up yet, the state and source stay as they are and the next frame tries
    // again.
    if (!item) return;
    rounds_.NoteTake(*line);
    if (source_ == Source::Shelf) {
        m_MedicineStackHolder->TakeMedicine(*item);
    } else {
        m_MedicinePickUpPosition->TakeMedicine();
    }
    Carry(*item);
}

void AiNurseWorkerController::AfterTake() {
    switch (rounds_.Decide(m_MedicineHolder->IsEmptySlot())) {
        case Rounds::AfterTake::TakeMore:
            // The state stays TakeMedicine, so the next frame goes for another item of the same
            // line.
            return;
        case Rounds::AfterTake::HandOver:
            TargetSpot();
            m_AiNurseStates = States::GiveMedicineToPatient;
            return;
        case Rounds::AfterTake::ChooseNext:
            m_AiNurseStates = States::MedicineNeeded;
            return;
    }
}

// Hands over at most one item per call and stays in this state until nothing carried fits the
// prescription. The leftovers are then sorted out.
void AiNurseWorkerController::GiveMedicineToPatient() {
    IPatientTreatment* spot = rounds_.remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        rounds_.ReleaseClaim();
        if (!Carrying()) {
            m_AiNurseStates = States::FindDiagnozeZone;
            return;
        }
        // The patient left while the nurse was carrying items, so another spot that needs one of
        // them takes over the round.
        if (const Rounds::SpotLink other = rounds_.UnclaimedSpotNeeding(Carried()); other.get()) {
            rounds_.Redirect(other);
            TargetSpot();
            m_AiNurseStates = States::GiveMedicineToPatient;
            return;
        }
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    // Set on each call, because MovoToTarget drops the target on arrival while several hand-overs
    // may still follow.
    TargetSpot();
    if (!MovoToTarget() || spot->IsMedicineGiving()) return;
    // This is a copy, so taking an item out of the holder does not disturb the loop.
    m_MedicineList = Carried();
    if (PacientTreatmentRecept* recept = rounds_.Recept()) {
        for (const Ref<Medicine>& item : m_MedicineList) {
            if (!item) continue;
            for (MedicineRequirement& line : recept->m_Medicine) {
                // A line that needs 3 and has 2 given still accepts an item; at 3 given it is
                // passed over and a later line of the same type may match.
                if (line.m_MedicineType != item->m_MedicineType || line.m_MedicineGive >= line.m_MedicineNeeded) {
                    continue;
                }
                m_MedicineHolder->RemoveMedicineFromList(*item);
                spot->IncreaseMedineGivedCount(item->m_MedicineType);
                spot->GiveMedicineToPacient(*item);
                return;
            }
        }
    }
    if (m_MedicineList.empty()) {
        // Empty hands with open lines mean another fetching trip for the same patient; otherwise
        // the round is done.
        m_AiNurseStates = Rounds::AnyOpen(rounds_.Recept()) ? States::MedicineNeeded : States::FindDiagnozeZone;
        return;
    }
    // No carried item fits here. The first item's type alone decides whether another spot is
    // sought, and on success the state stays the same with a new target.
    const Rounds::SpotLink other = rounds_.SpotLacking(m_MedicineList.front()->m_MedicineType);
    if (other.get()) {
        rounds_.Redirect(other);
        TargetSpot();
        return;
    }
    m_AiNurseStates = States::WhereToPutMedicine;
}

// Tries the carried items in order and redirects the round to the first spot that lacks one. The
// caller must return on true, as the state and target have already changed.
bool AiNurseWorkerController::CheckPatientsForLeftovers() {
    if (!Carrying()) return false;
    m_MedicineList = Carried();
    for (const Ref<Medicine>& item : m_MedicineList) {
        if (!item) continue;
        const Rounds::SpotLink found = rounds_.SpotLacking(item->m_MedicineType);
        if (!found.get()) {
            // The remembered spot is cleared when an item finds no taker, so the old patient is
            // not served by mistake later.
            rounds_.Remember({});
            continue;
        }
        rounds_.Redirect(found);
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return true;
    }
    return false;
}

// Picks a place for the first carried item: a patient, then an active shelf of its type that still
// wants stock, then the bin.
void AiNurseWorkerController::WhereToPutMedicine() {
    if (CheckPatientsForLeftovers()) return;
    const std::vector<Ref<Medicine>> carried = Carried();
    if (carried.empty() || !carried.front()) {
        m_AiNurseStates = States::FindDiagnozeZone;
        return;
    }
    const MedicineType type = carried.front()->m_MedicineType;
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (!Active(shelf) || !shelf->ReturnIsNeededMedicine() || shelf->ReturnMedicineType() != type) continue;
        m_MedicineStackHolder = shelf;
        Target(shelf->ReturnAiMovePosition());
        m_AiNurseStates = States::PutMedicineBackIntoStack;
        return;
    }
    TargetBin();
    m_AiNurseStates = States::DropMedicine;
}

// Returns one item per visit. If more are carried, WhereToPutMedicine chooses again, since the
// next item may be of another type.
void AiNurseWorkerController::PutMedicineBackIntoStack() {
    MedicineStackHolder* shelf = m_MedicineStackHolder;
    if (!shelf) {
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    Target(shelf->ReturnAiMovePosition());
    if (!MovoToTarget()) return;
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(shelf->ReturnMedicineType());
    // Checked again on arrival, because the shelf may have been filled during the walk.
    if (!item || !shelf->ReturnIsNeededMedicine()) {
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    m_MedicineHolder->RemoveMedicineFromList(*item);
    shelf->AddMedicine(*item);
    m_AiNurseStates = Carrying() ? States::WhereToPutMedicine : States::FindDiagnozeZone;
}

void AiNurseWorkerController::DropMedicine() {
    // Asked on each frame of the walk, so a patient who comes to need an item turns the nurse back
    // from the bin.
    if (CheckPatientsForLeftovers()) return;
    if (!m_TrashBox) {
        m_AiNurseStates = States::FindDiagnozeZone;
        return;
    }
    TargetBin();
    if (!MovoToTarget()) return;
    m_MedicineList = Carried();
    for (const Ref<Medicine>& item : m_MedicineList) {
        if (!item) continue;
        m_MedicineHolder->RemoveMedicineFromList(*item);
        m_TrashBox->MoveMedicineToTrashBox(*item);
    }
    m_AiNurseStates = States::FindDiagnozeZone;
}

// Turns the copied recipe into a shelf to visit. The type is stored in m_IngridiantType because
// PutIngridiant needs it to find the item again.
void AiNurseWorkerController::WichIngridientToTake() {
    const IgridiantNeeded* entry = NextIngredient(m_IngridientMachine);
    MedicineStackHolder* shelf = entry ? ShelfOf(entry->m_IngridiantType) : nullptr;
    if (!shelf) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    m_IngridiantType = entry->m_IngridiantType;
    m_MedicineStackHolder = shelf;
    Target(shelf->ReturnAiNurseMovePosition());
    m_AiNurseStates = States::TakeIngridient;
}

// With sums 1, 0, 0 the second entry is returned; with 1, 1, 1 the result is null. The pointer
// refers into the given recipe and must not outlive it.
const IgridiantNeeded* AiNurseWorkerController::NextIngredient(const Recipe& recipe) {
    const auto next =
        std::ranges::find_if(recipe, [](const IgridiantNeeded& entry) { return entry.m_IngridiantSum != 1; });
    return next == recipe.end() ? nullptr : &*next;
}

// Stock and activity are not checked here, so the caller may be sent to an empty shelf and must
// cope with getting no item.
MedicineStackHolder* AiNurseWorkerController::ShelfOf(MedicineType type) const {
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (shelf && shelf->ReturnMedicineType() == type) return shelf;
    }
    return nullptr;
}

void AiNurseWorkerController::TakeIngridient() {
    IMachine* machine = Machine();
    MedicineStackHolder* shelf = m_MedicineStackHolder;
    // Comes before the shelf and machine checks, so that a finished pick-up is noted even if the
    // machine has been switched off meanwhile.
    if (TakeEnded()) {
        if (machine) {
            Target(machine->ReturnAiMovePosition());
            m_AiNurseStates = States::PutIngridiant;
        } else {
            m_AiNurseStates = States::MedicineNeeded;
        }
        return;
    }
    if (IsTaking()) return;
    if (!shelf || !machine) {
        m_Target = nullptr;
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    if (!MovoToTarget()) return;
    Medicine* item = shelf->MedicinePickUp();
    // The shelf has nothing to give, so the whole choice is made again rather than waiting here.
    if (!item) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    shelf->TakeMedicine(*item);
    Carry(*item);
}

void AiNurseWorkerController::PutIngridiant() {
    IMachine* machine = Machine();
    // During the pause after feeding, nothing else in this state runs, which keeps a second item
    // from being fed.
    if (m_IsSpetcialIngridiantAdd) return;
    if (!machine) {
        m_Target = nullptr;
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    if (!MovoToTarget()) return;
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(m_IngridiantType);
    if (!item) return;
    // The machine may have got this ingredient during the walk. The item stays on the stack and
    // MedicineNeeded decides what follows.
    if (!machine->IsNeededIngridiant(m_IngridiantType)) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    m_MedicineHolder->RemoveMedicineFromList(*item);
    machine->GiveIngridiant(*item);
    m_IsSpetcialIngridiantAdd = true;
    After(kFeedPauseSeconds, [this] {
        m_IsSpetcialIngridiantAdd = false;
        // The state is checked because the nurse may have been parked during the pause, and the
        // timer must not wake it.
        if (m_AiNurseStates == States::PutIngridiant) m_AiNurseStates = States::MedicineNeeded;
    });
}

void AiNurseWorkerController::Forget() {
    m_MedicineStackHolder = nullptr;
    m_MedicinePickUpPosition = nullptr;
    rounds_.ForgetLine();
    source_ = Source::None;
}

// The first active shelf in list order that holds the kind wins, so the list order sets the
// preference.
MedicineStackHolder* AiNurseWorkerController::StockedShelf(MedicineType type) const {
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (Active(shelf) && shelf->IsMedicine() && shelf->ReturnMedicineType() == type) return shelf;
    }
    return nullptr;
}

// Without a spot the target becomes null, which MovoToTarget reports as reached.
void AiNurseWorkerController::TargetSpot() {
    IPatientTreatment* spot = rounds_.remembered();
    Transform* point = spot ? spot->ReturnAiMovingPosition() : nullptr;
    m_Target = point;
}

// Without a bin the earlier target is left in place; DropMedicine checks for the bin itself.
void AiNurseWorkerController::TargetBin() {
    if (m_TrashBox) Target(m_TrashBox->ReturnAiMovePosition());
}

std::vector<Ref<Medicine>> AiNurseWorkerController::Carried() const {
    return m_MedicineHolder ? m_MedicineHolder->ReturnMedicineList() : std::vector<Ref<Medicine>>{};
}

bool AiNurseWorkerController::Carrying() const {
    return m_MedicineHolder && !m_MedicineHolder->empty();
}

// Looked up anew on each call, so a machine that was switched off after being chosen reads as
// null.
IMachine* AiNurseWorkerController::Machine() const {
    return m_Machine && m_Machine->activeInHierarchy() ? m_Machine->GetComponent<IMachine>() : nullptr;
}

}  // namespace velmora
