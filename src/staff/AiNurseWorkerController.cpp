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

constexpr float kStandByShelf = 0.5f;
constexpr float kFeedPauseSeconds = 3;

/// The item a machine upgrades into the kind, if the kind is an upgraded medicine.
std::optional<MedicineType> BaseOf(MedicineType type) {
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

int OpenNeed(const MedicineRequirement& line) {
    return line.m_MedicineNeeded - std::max(line.m_MedicineGive, line.m_MedicineAiTake);
}

int Unserved(const MedicineRequirement& line) {
    return line.m_MedicineNeeded - line.m_MedicineGive - line.m_MedicineAiTake;
}

}  // namespace

AiNurseWorkerController::AiNurseWorkerController()
    : AiLabelledWorker(WorkerFrame{.scope = UpgradeScopeType::NURSE,
                                   .globalTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED},
                                   .localTypes = {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED}},
                       LabelEnum::WareHouseMedicineCountLabel) {}

void AiNurseWorkerController::OnCreate() {
    AiLabelledWorker::OnCreate();
    if (m_Label && !m_NeedMedicineLabel) m_NeedMedicineLabel = m_Label->GetComponent<WareHouseNeedMedicineLabels>();
    for (const Ref<NurseTreatment>& marker : m_NurseTreatment) {
        if (!marker) continue;
        if (IPatientTreatment* spot = marker->ReturnPatientTreatment()) {
            m_PacientTreatmentList.push_back({Ref<Component>(dynamic_cast<Component*>(spot)), spot});
        }
    }
}

void AiNurseWorkerController::OnUpdate() {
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
        case States::WhereToPutMedicine:
            WhereToPutMedicine();
            break;
        case States::PutMedicineBackIntoStack:
            PutMedicineBackIntoStack();
            break;
        case States::WichIngridientToTake:
            WichIngridientToTake();
            break;
        case States::PutIngridiant:
            PutIngridiant();
            break;
        case States::TakeIngridient:
            TakeIngridient();
            break;
    }
    KeepLabelOver();
}

IPatientTreatment* AiNurseWorkerController::claimed() const {
    return claimedRecept_ ? claimed_.get() : nullptr;
}

void AiNurseWorkerController::FindDiagnozeZone() {
    WalkHomeWhenIdle();
    ReleaseClaim();
    for (const SpotLink& link : m_PacientTreatmentList) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate() || spot->IsNurseComing() || spot->IsPatientHealthy()) continue;
        m_PacientTreatment = link;
        Forget();
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        const bool stocked = std::ranges::any_of(recept->m_Medicine, [this](const MedicineRequirement& line) {
            return OpenNeed(line) > 0 && StockedShelf(line.m_MedicineType);
        });
        if (!stocked) continue;
        Claim(link);
        if (m_Label) m_Label->DisableLabel();
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    if (m_Target) {
        m_AiMover->SetDestination(*m_Target);
        if (Distance(transform().position(), m_Target->position()) < kStandByShelf) m_Target = nullptr;
        return;
    }
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (!Active(shelf) || !shelf->IsEmpty()) continue;
        if (m_Label) m_Label->LabelActivation(*m_LabelPosition);
        if (m_NeedMedicineLabel) m_NeedMedicineLabel->ActivateIconSprite(shelf->ReturnMedicineType());
        Target(shelf->ReturnAiNurseMovePosition());
        m_AiMover->SetDestination(*m_Target);
        return;
    }
}

void AiNurseWorkerController::MedicineNeeded() {
    IPatientTreatment* spot = Remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        m_AiNurseStates = States::FindDiagnozeZone;
        return;
    }
    if (PacientTreatmentRecept* recept = Recept()) {
        const auto& lines = recept->m_Medicine;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (OpenNeed(lines[index]) <= 0) continue;
            if (MedicineStackHolder* shelf = StockedShelf(lines[index].m_MedicineType)) {
                m_MedicineRequirement = static_cast<int>(index);
                m_MedicineStackHolder = shelf;
                m_MedicinePickUpPosition = nullptr;
                source_ = Source::Shelf;
                Target(shelf->ReturnAiNurseMovePosition());
                m_AiNurseStates = States::TakeMedicine;
                return;
            }
        }
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const MedicineType type = lines[index].m_MedicineType;
            const std::optional<MedicineType> base = BaseOf(type);
            if (OpenNeed(lines[index]) <= 0 || !base) continue;
            for (const Ref<MedicinePickUpPosition>& point : m_SpetcialMedicinePickUpPositions) {
                if (!Active(point) || point->ReturnType() != type) continue;
                m_MedicineRequirement = static_cast<int>(index);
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
                m_IngridientMachine = *recipe;
                m_AiNurseStates = States::WichIngridientToTake;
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

void AiNurseWorkerController::TakeMedicine() {
    IPatientTreatment* spot = Remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        ReleaseClaim();
        if (Carrying()) {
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
    MedicineRequirement* line = Line();
    if (sourceGone || !line) {
        m_Target = nullptr;
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    if (!m_Target) {
        Target(source_ == Source::Shelf ? m_MedicineStackHolder->ReturnAiNurseMovePosition()
                                        : m_MedicinePickUpPosition->ReturnAiMovePosition());
    }
    if (!MovoToTarget()) return;
    Medicine* item =
        source_ == Source::Shelf ? m_MedicineStackHolder->MedicinePickUp() : m_MedicinePickUpPosition->MedicinePickUp();
    if (!item) return;
    neededAtTake_ = line->m_MedicineNeeded;
    givenAtTake_ = line->m_MedicineGive;
    ++line->m_MedicineAiTake;
    if (source_ == Source::Shelf) {
        m_MedicineStackHolder->TakeMedicine(*item);
    } else {
        m_MedicinePickUpPosition->TakeMedicine();
    }
    Carry(*item);
}

void AiNurseWorkerController::AfterTake() {
    const MedicineRequirement* line = Line();
    const PacientTreatmentRecept* recept = Recept();
    if (!line || !recept) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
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
        m_AiNurseStates = States::MedicineNeeded;
    }
}

void AiNurseWorkerController::GiveMedicineToPatient() {
    IPatientTreatment* spot = Remembered();
    if (!spot || !spot->IsObjectActivate()) {
        m_Target = nullptr;
        ReleaseClaim();
        if (!Carrying()) {
            m_AiNurseStates = States::FindDiagnozeZone;
            return;
        }
        for (const SpotLink& link : m_PacientTreatmentList) {
            IPatientTreatment* other = link.get();
            if (!other || !other->IsObjectActivate() || other->IsNurseComing()) continue;
            const PacientTreatmentRecept* recept = other->ReturnPacientRecept();
            if (!recept) continue;
            const bool fits = std::ranges::any_of(recept->m_Medicine, [this](const MedicineRequirement& line) {
                return OpenNeed(line) > 0 && m_MedicineHolder->IsHolderHaveThisMedicine(line.m_MedicineType);
            });
            if (!fits) continue;
            Redirect(link);
            TargetSpot();
            m_AiNurseStates = States::GiveMedicineToPatient;
            return;
        }
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    TargetSpot();
    if (!MovoToTarget() || spot->IsMedicineGiving()) return;
    m_MedicineList = Carried();
    if (PacientTreatmentRecept* recept = Recept()) {
        for (const Ref<Medicine>& item : m_MedicineList) {
            if (!item) continue;
            for (MedicineRequirement& line : recept->m_Medicine) {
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
        const PacientTreatmentRecept* recept = Recept();
        const bool open = recept && std::ranges::any_of(recept->m_Medicine, [](const MedicineRequirement& line) {
                              return OpenNeed(line) > 0;
                          });
        m_AiNurseStates = open ? States::MedicineNeeded : States::FindDiagnozeZone;
        return;
    }
    const SpotLink other = SpotLacking(m_MedicineList.front()->m_MedicineType);
    if (other.get()) {
        Redirect(other);
        TargetSpot();
        return;
    }
    m_AiNurseStates = States::WhereToPutMedicine;
}

bool AiNurseWorkerController::CheckPatientsForLeftovers() {
    if (!Carrying()) return false;
    m_MedicineList = Carried();
    for (const Ref<Medicine>& item : m_MedicineList) {
        if (!item) continue;
        const SpotLink found = SpotLacking(item->m_MedicineType);
        if (!found.get()) {
            m_PacientTreatment = {};
            continue;
        }
        Redirect(found);
        TargetSpot();
        m_AiNurseStates = States::GiveMedicineToPatient;
        return true;
    }
    return false;
}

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

void AiNurseWorkerController::PutMedicineBackIntoStack() {
    MedicineStackHolder* shelf = m_MedicineStackHolder;
    if (!shelf) {
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    Target(shelf->ReturnAiMovePosition());
    if (!MovoToTarget()) return;
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(shelf->ReturnMedicineType());
    if (!item || !shelf->ReturnIsNeededMedicine()) {
        m_AiNurseStates = States::WhereToPutMedicine;
        return;
    }
    m_MedicineHolder->RemoveMedicineFromList(*item);
    shelf->AddMedicine(*item);
    m_AiNurseStates = Carrying() ? States::WhereToPutMedicine : States::FindDiagnozeZone;
}

void AiNurseWorkerController::DropMedicine() {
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

const IgridiantNeeded* AiNurseWorkerController::NextIngredient(const Recipe& recipe) {
    const auto next =
        std::ranges::find_if(recipe, [](const IgridiantNeeded& entry) { return entry.m_IngridiantSum != 1; });
    return next == recipe.end() ? nullptr : &*next;
}

MedicineStackHolder* AiNurseWorkerController::ShelfOf(MedicineType type) const {
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (shelf && shelf->ReturnMedicineType() == type) return shelf;
    }
    return nullptr;
}

void AiNurseWorkerController::TakeIngridient() {
    IMachine* machine = Machine();
    MedicineStackHolder* shelf = m_MedicineStackHolder;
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
    if (!item) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    shelf->TakeMedicine(*item);
    Carry(*item);
}

void AiNurseWorkerController::PutIngridiant() {
    IMachine* machine = Machine();
    if (m_IsSpetcialIngridiantAdd) return;
    if (!machine) {
        m_Target = nullptr;
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    if (!MovoToTarget()) return;
    Medicine* item = m_MedicineHolder->ReturnMedicineByType(m_IngridiantType);
    if (!item) return;
    if (!machine->IsNeededIngridiant(m_IngridiantType)) {
        m_AiNurseStates = States::MedicineNeeded;
        return;
    }
    m_MedicineHolder->RemoveMedicineFromList(*item);
    machine->GiveIngridiant(*item);
    m_IsSpetcialIngridiantAdd = true;
    After(kFeedPauseSeconds, [this] {
        m_IsSpetcialIngridiantAdd = false;
        if (m_AiNurseStates == States::PutIngridiant) m_AiNurseStates = States::MedicineNeeded;
    });
}

void AiNurseWorkerController::Claim(const SpotLink& spot) {
    spot.get()->NurseComing(true);
    claimed_ = spot;
    claimedRecept_ = spot.get()->ReturnPacientRecept();
}

void AiNurseWorkerController::ReleaseClaim() {
    IPatientTreatment* spot = claimed();
    if (spot && spot->IsNurseComing() && spot->ReturnPacientRecept() == claimedRecept_) spot->NurseComing(false);
    claimed_ = {};
    claimedRecept_ = nullptr;
}

void AiNurseWorkerController::Redirect(const SpotLink& spot) {
    if (!(spot == claimed_)) ReleaseClaim();
    m_PacientTreatment = spot;
}

void AiNurseWorkerController::Forget() {
    m_MedicineStackHolder = nullptr;
    m_MedicinePickUpPosition = nullptr;
    m_MedicineRequirement = -1;
    source_ = Source::None;
}

PacientTreatmentRecept* AiNurseWorkerController::Recept() const {
    IPatientTreatment* spot = Remembered();
    return spot ? spot->ReturnPacientRecept() : nullptr;
}

MedicineRequirement* AiNurseWorkerController::Line() const {
    PacientTreatmentRecept* recept = Recept();
    if (!recept || m_MedicineRequirement < 0 || m_MedicineRequirement >= static_cast<int>(recept->m_Medicine.size())) {
        return nullptr;
    }
    return &recept->m_Medicine[static_cast<std::size_t>(m_MedicineRequirement)];
}

MedicineStackHolder* AiNurseWorkerController::StockedShelf(MedicineType type) const {
    for (const Ref<MedicineStackHolder>& shelf : m_MedicineStackHolderList) {
        if (Active(shelf) && shelf->IsMedicine() && shelf->ReturnMedicineType() == type) return shelf;
    }
    return nullptr;
}

AiNurseWorkerController::SpotLink AiNurseWorkerController::SpotLacking(MedicineType type) const {
    for (const SpotLink& link : m_PacientTreatmentList) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate()) continue;
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        const bool lacks = std::ranges::any_of(recept->m_Medicine, [type](const MedicineRequirement& line) {
            return line.m_MedicineType == type && Unserved(line) > 0;
        });
        if (lacks) return link;
    }
    return {};
}

void AiNurseWorkerController::TargetSpot() {
    IPatientTreatment* spot = Remembered();
    Transform* point = spot ? spot->ReturnAiMovingPosition() : nullptr;
    m_Target = point;
}

void AiNurseWorkerController::TargetBin() {
    if (m_TrashBox) Target(m_TrashBox->ReturnAiMovePosition());
}

std::vector<Ref<Medicine>> AiNurseWorkerController::Carried() const {
    return m_MedicineHolder ? m_MedicineHolder->ReturnMedicineList() : std::vector<Ref<Medicine>>{};
}

bool AiNurseWorkerController::Carrying() const {
    return m_MedicineHolder && !m_MedicineHolder->empty();
}

IMachine* AiNurseWorkerController::Machine() const {
    return m_Machine && m_Machine->activeInHierarchy() ? m_Machine->GetComponent<IMachine>() : nullptr;
}

}  // namespace velmora
