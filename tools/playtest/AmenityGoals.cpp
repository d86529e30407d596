#include "playtest/AmenityGoals.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "liveops/tasks/Task.h"
#include "patients/amenities/Toilet.h"
#include "patients/amenities/Trash.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "patients/stations/ReceptionDeskManager.h"
#include "patients/treatment/TreatmentSpot.h"
#include "playtest/Hands.h"
#include "playtest/SceneReading.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/ItemPickUpPositionFromDesk.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/TableMedicineHolder.h"
#include "production/player/PlayerController.h"
#include "staff/cleaning/AiCleanerController.h"

namespace velmora::playtest {
namespace {

constexpr MedicineType kPaper = MedicineType::Toilet_Paper;
/// The reception's fees are small: its line is seen to between patients, not instead of them.
constexpr double kSecondsBetweenReceptionVisits = 40;
constexpr double kReceptionVisitSeconds = 15;

int CarriedPaper() {
    return Carried(kPaper);
}

/// Some seated patient still waits for an item of the kind.
bool Wanted(MedicineType kind) {
    return std::ranges::any_of(FindObjects<TreatmentSpot>(), [kind](const TreatmentSpot* spot) {
        const PacientTreatmentRecept* prescription = spot->IsPatientHealthy() ? nullptr : spot->ReturnPacientRecept();
        return prescription && std::ranges::any_of(prescription->m_Medicine, [kind](const MedicineRequirement& line) {
                   return line.m_MedicineType == kind && line.missing() > 0;
               });
    });
}

/// The desk's counter still answers the player: no receptionist has taken it over.
bool ServedByPlayer(const ReceptionDeskManager& desk) {
    const Collider* volume = desk.GetComponent<Collider>();
    return volume && volume->enabled();
}

/// Stand on the pad behind the counter until the visitor at the front has been sent to a chair.
class ServeAtReception final : public Goal {
public:
    explicit ServeAtReception(ReceptionDeskManager& desk) : desk_(desk) {}

    GameObject* place() const override {
        RugPlane* rug = desk_ ? desk_->gameObject().GetComponentInChildren<RugPlane>() : nullptr;
        return rug ? &rug->gameObject() : nullptr;
    }
    bool done() const override { return !desk_ || !desk_->CanServe() || !ServedByPlayer(*desk_); }
    std::string Describe() const override { return "the visitor at the reception desk to be served"; }

private:
    const void* subject() const override { return desk_.get(); }

    Ref<ReceptionDeskManager> desk_;
};

/// Walk onto a toilet's pad with a roll until it has paper again.
class BringPaper final : public Goal {
public:
    explicit BringPaper(Toilet& toilet) : toilet_(toilet) {}

    GameObject* place() const override { return toilet_ ? &toilet_->ReturnAiMovePosition().gameObject() : nullptr; }
    bool done() const override { return !toilet_ || !toilet_->IsNeededToiletPaper() || CarriedPaper() == 0; }
    std::string Describe() const override {
        return fmt::format("the toilet '{}' to take a roll ({} carried)",
                           toilet_ ? FixtureName(toilet_->gameObject()) : "?", CarriedPaper());
    }

private:
    const void* subject() const override { return toilet_.get(); }

    Ref<Toilet> toilet_;
};

/// Stand on the paper dispenser's pad until the hands hold a roll for each toilet that needs one, or are full.
class TakePaper final : public Goal {
public:
    TakePaper(MedicinePickUpPosition& point, int wanted) : point_(point), wanted_(wanted) {}

    GameObject* place() const override { return point_ ? &point_->m_RugPlane->gameObject() : nullptr; }
    bool done() const override {
        const MedicineHolder* hands = Hands();
        return !point_ || !hands || !hands->IsEmptySlot() || CarriedPaper() >= wanted_;
    }
    std::string Describe() const override {
        return fmt::format("{} rolls from the paper dispenser ({} carried)", wanted_, CarriedPaper());
    }

private:
    const void* subject() const override { return point_.get(); }

    Ref<MedicinePickUpPosition> point_;
    int wanted_;
};

/// Stand on a pharmacy desk's pad until the hands hold an item of its pile, are full, or the pile is empty.
class TakeFromDesk final : public Goal {
public:
    explicit TakeFromDesk(ItemPickUpPositionFromDesk& desk) : desk_(desk) {}

    GameObject* place() const override { return desk_ ? &desk_->gameObject() : nullptr; }
    bool done() const override {
        return !desk_ || !desk_->m_TableMedicineHolder->IsEmptyList() || HandsFull() || Carried(Kind()) > 0;
    }
    std::string Describe() const override {
        return fmt::format("{} from the pharmacy desk", desk_ ? NameOf(Kind()) : "?");
    }

private:
    MedicineType Kind() const { return desk_->m_TableMedicineHolder->ReturnMedicineType(); }
    const void* subject() const override { return desk_.get(); }

    Ref<ItemPickUpPositionFromDesk> desk_;
};

/// What the pharmacy worker has put out, for a patient who waits for it.
GoalPtr Desk() {
    if (HandsFull()) return nullptr;
    for (ItemPickUpPositionFromDesk* desk : FindObjects<ItemPickUpPositionFromDesk>()) {
        const TableMedicineHolder& pile = *desk->m_TableMedicineHolder;
        const MedicineType kind = pile.ReturnMedicineType();
        if (pile.IsEmptyList() && Carried(kind) == 0 && Wanted(kind)) return std::make_unique<TakeFromDesk>(*desk);
    }
    return nullptr;
}

GoalPtr Reception() {
    // A visit lasts long enough to walk there and serve; the next one waits its turn.
    static double visitAt = 0;
    const double since = Time::now() - visitAt;
    const bool visiting = since >= 0 && since < kReceptionVisitSeconds;
    if (!visiting) {
        if (since >= 0 && since < kSecondsBetweenReceptionVisits && visitAt > 0) return nullptr;
        const MedicineHolder* hands = Hands();
        if (!hands || !hands->empty()) return nullptr;
        // A patient at the doctor's desk comes first.
        const auto offices = FindObjects<DoctorDiagnozeManager>();
        if (std::ranges::any_of(offices, [](const auto* desk) { return desk->IsPacientReadyForDiagnoze(); }))
            return nullptr;
    }
    for (ReceptionDeskManager* desk : FindObjects<ReceptionDeskManager>()) {
        if (!ServedByPlayer(*desk) || !desk->CanServe()) continue;
        if (!visiting) visitAt = Time::now();
        return std::make_unique<ServeAtReception>(*desk);
    }
    return nullptr;
}

/// Stand on the bin's pad until the hands hold no paper.
class BinPaper final : public Goal {
public:
    explicit BinPaper(Trash& bin) : bin_(bin) {}

    GameObject* place() const override { return bin_ ? &bin_->m_RugPlane->gameObject() : nullptr; }
    bool done() const override { return !bin_ || CarriedPaper() == 0; }
    std::string Describe() const override { return fmt::format("the bin to take {} spare rolls", CarriedPaper()); }

private:
    const void* subject() const override { return bin_.get(); }

    Ref<Trash> bin_;
};

GoalPtr Paper() {
    std::vector<Toilet*> empty;
    for (Toilet* toilet : FindObjects<Toilet>()) {
        if (toilet->IsNeededToiletPaper()) empty.push_back(toilet);
    }
    if (CarriedPaper() > 0) {
        if (!empty.empty()) return std::make_unique<BringPaper>(*empty.front());
        // Rolls that nobody needs would keep the hands from the patients' work.
        Trash* bin = FindObject<Trash>();
        return bin ? std::make_unique<BinPaper>(*bin) : nullptr;
    }
    // The cleaner sees to the toilets, unless the task card on show asks the player to.
    const Task* card = ShownTaskCard();
    const bool asked = card && card->m_TaskType == Task::TaskTypes::PlayerGiveMedicine &&
                       std::ranges::count(card->m_MedicineType, kPaper) > 0;
    if (empty.empty() || (FindObject<AiCleanerController>() && !asked)) return nullptr;
    const MedicineHolder* hands = Hands();
    if (!hands || !hands->empty()) return nullptr;
    for (MedicinePickUpPosition* point : FindObjects<MedicinePickUpPosition>()) {
        if (point->ReturnType() == kPaper) return std::make_unique<TakePaper>(*point, static_cast<int>(empty.size()));
    }
    return nullptr;
}

}  // namespace

GoalPtr AmenityWork() {
    if (GoalPtr goal = Desk()) return goal;
    if (GoalPtr goal = Paper()) return goal;
    return Reception();
}

}  // namespace velmora::playtest
