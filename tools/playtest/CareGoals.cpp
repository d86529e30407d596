#include "playtest/CareGoals.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/World.h"
#include "liveops/tasks/Task.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "patients/treatment/TreatmentSpot.h"
#include "playtest/GameFacts.h"
#include "playtest/Hands.h"
#include "playtest/SceneReading.h"
#include "presentation/widgets/RugPlane.h"
#include "production/drop/MedicineDropIntoTable.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/holders/OutputHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/SpawnMedicine.h"
#include "production/player/PlayerController.h"
#include "staff/cleaning/AiCleanerController.h"
#include "staff/medical/AiRoundsDoctor.h"

namespace velmora::playtest {
namespace {

std::string Kind(MedicineType kind) {
    return std::string(NameOf(kind));
}

std::string CarriedNow() {
    std::vector<std::string> kinds;
    if (const MedicineHolder* hands = Hands()) {
        for (const Ref<Medicine>& item : hands->ReturnMedicineList()) {
            if (item) kinds.push_back(Kind(item->m_MedicineType));
        }
    }
    return kinds.empty() ? "empty hands" : fmt::format("carrying {}", fmt::join(kinds, ", "));
}

GameObject* RugOf(RugPlane* rug) {
    return rug ? &rug->gameObject() : nullptr;
}

/// A line of a seated patient's prescription that is still missing items.
struct Need {
    TreatmentSpot* spot;
    MedicineType kind;
    int missing;
};

/// Every waiting patient's missing items, the kinds of spot that have healed fewest first, so that no room is left
/// to wait while another keeps the hands busy.
std::vector<Need> Needs() {
    std::vector<Need> needs;
    for (TreatmentSpot* spot : FindObjects<TreatmentSpot>()) {
        if (spot->IsPatientHealthy()) continue;
        const PacientTreatmentRecept* prescription = spot->ReturnPacientRecept();
        if (!prescription) continue;
        for (const MedicineRequirement& line : prescription->m_Medicine) {
            if (line.missing() > 0) needs.push_back({spot, line.m_MedicineType, line.missing()});
        }
    }
    const std::map<std::string, int> healed = PatientsHealed();
    const auto healedAt = [&healed](const Need& need) {
        const auto found = healed.find(ClassName(*need.spot));
        return found == healed.end() ? 0 : found->second;
    };
    std::ranges::stable_sort(needs, {}, healedAt);
    return needs;
}

bool StillNeeds(const TreatmentSpot& spot, MedicineType kind) {
    if (!spot.activeAndEnabled() || spot.IsPatientHealthy()) return false;
    const PacientTreatmentRecept* prescription = spot.ReturnPacientRecept();
    return prescription && std::ranges::any_of(prescription->m_Medicine, [kind](const MedicineRequirement& line) {
               return line.m_MedicineType == kind && line.missing() > 0;
           });
}

/// The tray on which a machine puts products of the kind: a machine of two recipes has one for each.
OutputHolder* TrayFor(const ProductionMachine& machine, std::optional<MedicineType> kind = std::nullopt) {
    if (const auto* fryer = dynamic_cast<const TwoRecipeMachine*>(&machine); fryer && kind) {
        OutputHolder* second = fryer->m_SecondSpawner.get();
        if (second && second->ReturnMedicineType() == *kind) return second;
    }
    return machine.m_MedicineSpawner.get();
}

/// The pick-up point of a machine's tray, while products wait there.
MedicinePickUpPosition* TrayPoint(const ProductionMachine& machine, std::optional<MedicineType> kind = std::nullopt) {
    OutputHolder* tray = TrayFor(machine, kind);
    if (!tray || !tray->m_MedicinePickUp) return nullptr;
    auto* point = tray->m_MedicinePickUp->GetComponent<MedicinePickUpPosition>();
    return point && point->gameObject().activeInHierarchy() ? point : nullptr;
}

bool HasProducts(const ProductionMachine& machine, std::optional<MedicineType> kind = std::nullopt) {
    const MedicinePickUpPosition* point = TrayPoint(machine, kind);
    return point && point->MedicinePickUp();
}

ProductionMachine* MachineMaking(MedicineType kind) {
    for (ProductionMachine* machine : FindObjects<ProductionMachine>()) {
        const OutputHolder* tray = TrayFor(*machine, kind);
        if (tray && tray->ReturnMedicineType() == kind) return machine;
    }
    return nullptr;
}

MedicineStackHolder* ShelfOf(MedicineType kind) {
    for (MedicineStackHolder* shelf : FindObjects<MedicineStackHolder>()) {
        if (shelf->ReturnMedicineType() == kind) return shelf;
    }
    return nullptr;
}

/// The drop side of a shelf, hidden while the player carries nothing for it.
MedicineDropIntoTable* DropOf(const MedicineStackHolder& shelf) {
    for (MedicineDropIntoTable* drop : FindAllObjects<MedicineDropIntoTable>()) {
        if (&drop->ReturnMedicineStackHolder() == &shelf && drop->gameObject().parent() &&
            drop->gameObject().parent()->activeInHierarchy())
            return drop;
    }
    return nullptr;
}

/// Stand still on a station's pad until the patient there has been served: a desk, a bed, a chair.
class ServeAtDesk final : public Goal {
public:
    explicit ServeAtDesk(ServiceStation& desk) : desk_(desk) {}

    GameObject* place() const override { return desk_ ? RugOf(desk_->m_RugPlane) : nullptr; }
    bool done() const override { return !desk_ || !desk_->IsPacientReadyForDiagnoze(); }
    std::string Describe() const override {
        return fmt::format("the patient at '{}' ({}) to be served", desk_ ? FixtureName(desk_->gameObject()) : "?",
                           desk_ ? ClassName(*desk_) : "?");
    }

private:
    const void* subject() const override { return desk_.get(); }

    Ref<ServiceStation> desk_;
};

/// Stand on the spot's hand-over pad while carrying what its patient still needs.
class HandOver final : public Goal {
public:
    HandOver(TreatmentSpot& spot, MedicineType kind) : spot_(spot), kind_(kind) {}

    GameObject* place() const override { return spot_ ? RugOf(spot_->m_RugPlane) : nullptr; }
    bool done() const override { return !spot_ || !StillNeeds(*spot_, kind_) || Carried(kind_) == 0; }
    std::string Describe() const override {
        return fmt::format("the patient at '{}' ({}) to take {} ({})", spot_ ? FixtureName(spot_->gameObject()) : "?",
                           spot_ ? ClassName(*spot_) : "?", Kind(kind_), CarriedNow());
    }

private:
    const void* subject() const override { return spot_.get(); }

    Ref<TreatmentSpot> spot_;
    MedicineType kind_;
};

/// Stand with empty hands on a dispenser's pad until it gives an ingredient.
class TakeIngredient final : public Goal {
public:
    explicit TakeIngredient(MedicinePickUpPosition& point) : point_(point) {}

    GameObject* place() const override { return point_ ? RugOf(point_->m_RugPlane) : nullptr; }
    bool done() const override { return !point_ || !point_->gameObject().activeInHierarchy() || !HandsEmpty(); }
    std::string Describe() const override {
        return fmt::format("an ingredient {} from '{}' ({}, {})", point_ ? Kind(point_->ReturnType()) : "?",
                           point_ ? FixtureName(point_->gameObject()) : "?",
                           point_ && point_->MedicinePickUp() ? "one on offer" : "none on offer", CarriedNow());
    }

private:
    const void* subject() const override { return point_.get(); }

    Ref<MedicinePickUpPosition> point_;
};

/// Stand on a machine's input pad while carrying an ingredient that it lacks.
class FeedMachine final : public Goal {
public:
    FeedMachine(ProductionMachine& machine, MedicineType kind) : machine_(machine), kind_(kind) {}

    GameObject* place() const override { return machine_ ? RugOf(machine_->m_RugPlane) : nullptr; }
    bool done() const override {
        return !machine_ || Carried(kind_) == 0 || (!machine_->IsNeededIngridiant(kind_) && !machine_->busy());
    }
    std::string Describe() const override {
        return fmt::format("'{}' to take {} ({}, {})", machine_ ? FixtureName(machine_->gameObject()) : "?",
                           Kind(kind_), machine_ && machine_->IsOpen() ? "open" : "shut", CarriedNow());
    }

private:
    const void* subject() const override { return machine_.get(); }

    Ref<ProductionMachine> machine_;
    MedicineType kind_;
};

/// Stand on a machine's tray pad until the products are taken or the hands are full.
class TakeProducts final : public Goal {
public:
    TakeProducts(ProductionMachine& machine, MedicineType kind) : machine_(machine), kind_(kind) {}

    GameObject* place() const override {
        MedicinePickUpPosition* point = machine_ ? TrayPoint(*machine_, kind_) : nullptr;
        return point ? RugOf(point->m_RugPlane) : nullptr;
    }
    bool done() const override { return !machine_ || !HasProducts(*machine_, kind_) || HandsFull(); }
    std::string Describe() const override {
        return fmt::format("the products on the tray of '{}' ({})",
                           machine_ ? FixtureName(machine_->gameObject()) : "?", CarriedNow());
    }

private:
    const void* subject() const override { return machine_.get(); }

    Ref<ProductionMachine> machine_;
    MedicineType kind_;
};

/// Wait by a working machine's tray for its products.
class AwaitProducts final : public Goal {
public:
    AwaitProducts(ProductionMachine& machine, MedicineType kind) : machine_(machine), kind_(kind) {}

    GameObject* place() const override {
        OutputHolder* tray = machine_ ? TrayFor(*machine_, kind_) : nullptr;
        return tray && tray->m_MedicinePickUp ? tray->m_MedicinePickUp.get() : nullptr;
    }
    bool done() const override { return !machine_ || HasProducts(*machine_, kind_) || machine_->IsOpen(); }
    std::string Describe() const override {
        return fmt::format("'{}' to finish its work ({})", machine_ ? FixtureName(machine_->gameObject()) : "?",
                           machine_ && machine_->working() ? "working" : "idle");
    }

private:
    const void* subject() const override { return machine_.get(); }

    Ref<ProductionMachine> machine_;
    MedicineType kind_;
};

/// Stand on a shelf's stock side while carrying its kind, until the shelf is full or the hands hold none.
class DropOnShelf final : public Goal {
public:
    DropOnShelf(MedicineStackHolder& shelf, MedicineDropIntoTable& drop) : shelf_(shelf), drop_(drop) {}

    GameObject* place() const override { return drop_ ? &drop_->gameObject() : nullptr; }
    bool done() const override {
        return !shelf_ || !drop_ || !shelf_->ReturnIsNeededMedicine() || Carried(shelf_->ReturnMedicineType()) == 0;
    }
    std::string Describe() const override {
        return fmt::format(
            "the shelf '{}' to take {} (it holds {}; {})", shelf_ ? FixtureName(shelf_->gameObject()) : "?",
            shelf_ ? Kind(shelf_->ReturnMedicineType()) : "?", shelf_ ? shelf_->count() : 0, CarriedNow());
    }

private:
    const void* subject() const override { return shelf_.get(); }

    Ref<MedicineStackHolder> shelf_;
    Ref<MedicineDropIntoTable> drop_;
};

/// Stand on a shelf's take side until the hands hold `wanted` of its kind, are full, or it is empty.
class TakeFromShelf final : public Goal {
public:
    TakeFromShelf(MedicineStackHolder& shelf, int wanted) : shelf_(shelf), wanted_(wanted) {}

    GameObject* place() const override { return shelf_ ? RugOf(shelf_->m_RugPlane) : nullptr; }
    bool done() const override {
        return !shelf_ || shelf_->IsEmpty() || HandsFull() || Carried(shelf_->ReturnMedicineType()) >= wanted_;
    }
    std::string Describe() const override {
        return fmt::format(
            "{} from the shelf '{}' (it holds {}; {})", shelf_ ? Kind(shelf_->ReturnMedicineType()) : "?",
            shelf_ ? FixtureName(shelf_->gameObject()) : "?", shelf_ ? shelf_->count() : 0, CarriedNow());
    }

private:
    const void* subject() const override { return shelf_.get(); }

    Ref<MedicineStackHolder> shelf_;
    int wanted_;
};

/// Stand still beside a dirty bed until it is mopped.
class MopBed final : public Goal {
public:
    explicit MopBed(CleaningBed& bed) : bed_(bed) {}

    GameObject* place() const override { return bed_ ? &bed_->ReturnAiMovePosition().gameObject() : nullptr; }
    bool done() const override { return !bed_ || bed_->IsBedClean(); }
    std::string Describe() const override {
        return fmt::format("the bed '{}' to be mopped", bed_ ? FixtureName(bed_->gameObject()) : "?");
    }

private:
    const void* subject() const override { return bed_.get(); }

    Ref<CleaningBed> bed_;
};

/// Whether a hired doctor makes rounds of the station: the surgeons, the prosthetist and the trainers.
bool OnRounds(const ServiceStation& station) {
    const auto* marker = station.GetComponent<AiDoctorTreatment>();
    return marker && std::ranges::any_of(FindObjects<AiRoundsDoctor>(), [marker](const AiRoundsDoctor* doctor) {
               return std::ranges::find(doctor->m_AiDoctorTreatment, marker, &Ref<AiDoctorTreatment>::get) !=
                      doctor->m_AiDoctorTreatment.end();
           });
}

/// A desk with a patient ready, where a served simple case would find a free chair. On a finished floor the stations
/// that a doctor makes rounds of are left to the doctor.
GoalPtr Serve() {
    for (DoctorDiagnozeManager* desk : FindObjects<DoctorDiagnozeManager>()) {
        if (!desk->IsPacientReadyForDiagnoze()) continue;
        const bool chairFree = std::ranges::any_of(desk->m_WaitingMedicinePositions, [](const auto& chair) {
            return chair && chair->gameObject().activeInHierarchy() && !chair->IsUsed();
        });
        if (chairFree) return std::make_unique<ServeAtDesk>(*desk);
    }
    // The other stations serve the patient in place: an X-ray, an operation, a training, a fitting, a bed, a chair.
    // The nearest comes first, so that one made ready at the far end of the floor does not turn the player round
    // on the way to another, over and over.
    const GameObject* player = PlayerBody();
    ServiceStation* nearest = nullptr;
    float nearestDistance = 0;
    const bool finished = FloorFinished();
    for (ServiceStation* station : FindObjects<ServiceStation>()) {
        if (dynamic_cast<DoctorDiagnozeManager*>(station) || !station->IsPacientReadyForDiagnoze()) continue;
        if (finished && OnRounds(*station)) continue;
        const GameObject* pad = RugOf(station->m_RugPlane);
        if (!pad || !pad->activeInHierarchy()) continue;
        const float distance = player ? Distance(Flat(player->position()), Flat(pad->position())) : 0;
        if (!nearest || distance < nearestDistance) {
            nearest = station;
            nearestDistance = distance;
        }
    }
    return nearest ? std::make_unique<ServeAtDesk>(*nearest) : nullptr;
}

/// Carried items that nobody waits for: ingredients into the machine that lacks them, products onto their shelf.
GoalPtr PutAway() {
    const MedicineHolder* hands = Hands();
    if (!hands) return nullptr;
    for (const Ref<Medicine>& item : hands->ReturnMedicineList()) {
        if (!item) continue;
        const MedicineType kind = item->m_MedicineType;
        for (ProductionMachine* machine : FindObjects<ProductionMachine>()) {
            if (machine->IsOpen() && machine->IsNeededIngridiant(kind))
                return std::make_unique<FeedMachine>(*machine, kind);
        }
        if (MedicineStackHolder* shelf = ShelfOf(kind); shelf && shelf->ReturnIsNeededMedicine()) {
            if (MedicineDropIntoTable* drop = DropOf(*shelf)) return std::make_unique<DropOnShelf>(*shelf, *drop);
        }
    }
    return nullptr;
}

/// How deep one machine's product may be another's ingredient: a plain ointment coloured, a printed limb gilded.
constexpr int kMakingDepth = 3;

/// Whether a machine takes the kind now, or lacks it while it takes in another item.
bool SomeMachineWants(MedicineType kind) {
    return std::ranges::any_of(FindObjects<ProductionMachine>(), [kind](const ProductionMachine* machine) {
        return machine->IsNeededIngridiant(kind) || machine->IsGivingIngridient(kind);
    });
}

/// An ingredient that no machine wants, picked up on a dispenser's crate before its machine stands or fetched twice
/// with a worker, would keep the hands from all other work; so would a product that no waiting patient needs and
/// whose shelf is full, taken from a tray by the handful. Both go into the bin, where the floor has one.
GoalPtr ThrowAwayUnwanted(const std::vector<Need>& needs) {
    const MedicineHolder* hands = Hands();
    if (!hands) return nullptr;
    const auto spare = [&needs](const Medicine& item) {
        const MedicineType kind = item.m_MedicineType;
        if (SomeMachineWants(kind)) return false;
        if (item.m_ObjectType == Medicine::ObjectType::Ingridiant) return true;
        if (std::ranges::any_of(needs, [kind](const Need& need) { return need.kind == kind; })) return false;
        const MedicineStackHolder* shelf = ShelfOf(kind);
        return !shelf || !shelf->ReturnIsNeededMedicine() || !DropOf(*shelf);
    };
    for (const Ref<Medicine>& item : hands->ReturnMedicineList()) {
        if (item && spare(*item)) return ThrowAway(item->m_MedicineType);
    }
    return nullptr;
}

/// Products of the kind from its machine: take what waits on the tray, wait for the work, or feed the machine, with
/// an ingredient that another machine makes made first.
GoalPtr Make(MedicineType kind, int depth = 0) {
    ProductionMachine* machine = MachineMaking(kind);
    if (!machine || depth > kMakingDepth) return nullptr;
    if (HasProducts(*machine, kind)) return HandsFull() ? nullptr : std::make_unique<TakeProducts>(*machine, kind);
    if (!machine->IsOpen()) return std::make_unique<AwaitProducts>(*machine, kind);
    if (!HandsEmpty()) return nullptr;
    // The recipe of the tray that makes the kind; a fryer's own choice of recipe would change as it is asked.
    const Recipe* recipe = TrayFor(*machine, kind) == machine->m_MedicineSpawner.get()
                               ? &machine->m_IngridiantNeed
                               : &dynamic_cast<const TwoRecipeMachine&>(*machine).m_SecondIngridiants;
    for (const IgridiantNeeded& entry : *recipe) {
        if (entry.IsComplete()) continue;
        MedicinePickUpPosition* dispenser = entry.m_MedicinePIckUpPosition.get();
        if (!dispenser) {
            if (GoalPtr goal = Make(entry.m_IngridiantType, depth + 1)) return goal;
            continue;
        }
        if (!dispenser->gameObject().activeInHierarchy()) continue;
        return std::make_unique<TakeIngredient>(*dispenser);
    }
    // All given: the machine starts once the last ingredient has landed.
    return machine->busy() ? std::make_unique<AwaitProducts>(*machine, kind) : nullptr;
}

/// A dispenser of a supply that is handed over as it is, such as a thermometer, while it stands.
MedicinePickUpPosition* DispenserOf(MedicineType kind) {
    for (MedicinePickUpPosition* point : FindObjects<MedicinePickUpPosition>()) {
        const bool dispenses = dynamic_cast<SpawnMedicine*>(point->m_MedicineSpawner.get()) != nullptr;
        if (dispenses && point->ReturnType() == kind && point->gameObject().activeInHierarchy()) return point;
    }
    return nullptr;
}

GoalPtr Fetch(const Need& need) {
    if (MedicineStackHolder* shelf = ShelfOf(need.kind); shelf && shelf->IsMedicine() && !HandsFull())
        return std::make_unique<TakeFromShelf>(*shelf, need.missing);
    if (MedicinePickUpPosition* dispenser = DispenserOf(need.kind); dispenser && HandsEmpty())
        return std::make_unique<TakeIngredient>(*dispenser);
    return Make(need.kind);
}

GoalPtr Mop() {
    for (CleaningBed* bed : FindObjects<CleaningBed>()) {
        if (!bed->IsBedClean()) return std::make_unique<MopBed>(*bed);
    }
    return nullptr;
}

/// A shelf with room is filled ahead, so that the next patient is served from it.
GoalPtr Stock() {
    for (MedicineStackHolder* shelf : FindObjects<MedicineStackHolder>()) {
        if (!shelf->ReturnIsNeededMedicine() || !DropOf(*shelf)) continue;
        if (GoalPtr goal = Make(shelf->ReturnMedicineType())) return goal;
    }
    return nullptr;
}

/// Whether the card counts handing this item over, or healing at this spot.
bool Asked(const Task* card, const Need& need) {
    if (!card) return false;
    switch (card->m_TaskType) {
        case Task::TaskTypes::PlayerGiveMedicine:
            return std::ranges::count(card->m_MedicineType, need.kind) > 0;
        case Task::TaskTypes::PlayerHealPatient:
            return std::ranges::count(card->m_PatientTreatmentType, need.spot->ReturnTreatmentType()) > 0;
        default:
            return false;
    }
}

/// The shelf the card asks to be stocked: its items put there, or made first.
GoalPtr StockAsked(const Task* card) {
    if (!card || card->m_TaskType != Task::TaskTypes::PlayerPutMedicineInStack) return nullptr;
    for (const MedicineType kind : card->m_MedicineType) {
        MedicineStackHolder* shelf = ShelfOf(kind);
        MedicineDropIntoTable* drop = shelf && shelf->ReturnIsNeededMedicine() ? DropOf(*shelf) : nullptr;
        if (!drop) continue;
        if (Carried(kind) > 0) return std::make_unique<DropOnShelf>(*shelf, *drop);
        if (GoalPtr goal = Make(kind)) return goal;
    }
    return nullptr;
}

}  // namespace

std::string NeedsNow() {
    std::vector<std::string> lines;
    for (const Need& need : Needs()) {
        const ProductionMachine* machine = MachineMaking(need.kind);
        const MedicineStackHolder* shelf = ShelfOf(need.kind);
        lines.push_back(fmt::format(
            "{} {} at '{}' ({}{})", need.missing, Kind(need.kind), FixtureName(need.spot->gameObject()),
            machine ? (machine->gameObject().activeInHierarchy() ? "machine stands" : "machine hidden") : "no machine",
            shelf ? (shelf->IsMedicine() ? ", shelf stocked" : ", shelf empty") : ""));
    }
    return lines.empty() ? "no patient waits for an item"
                         : "patients wait for " + fmt::format("{}", fmt::join(lines, ", "));
}

GoalPtr HospitalWork() {
    if (GoalPtr goal = Serve()) return goal;
    const Task* card = ShownTaskCard();
    if (GoalPtr goal = StockAsked(card)) return goal;
    std::vector<Need> needs = Needs();
    std::ranges::stable_partition(needs, [card](const Need& need) { return Asked(card, need); });
    for (const Need& need : needs) {
        if (Carried(need.kind) > 0) return std::make_unique<HandOver>(*need.spot, need.kind);
    }
    if (GoalPtr goal = PutAway()) return goal;
    if (GoalPtr goal = ThrowAwayUnwanted(needs)) return goal;
    // A dirty bed keeps its room's next patient waiting, where no cleaner works.
    const bool cleaner = FindObject<AiCleanerController>() != nullptr;
    if (GoalPtr goal = cleaner ? nullptr : Mop()) return goal;
    for (const Need& need : needs) {
        if (GoalPtr goal = Fetch(need)) return goal;
    }
    if (GoalPtr goal = Mop()) return goal;
    return Stock();
}

}  // namespace velmora::playtest
