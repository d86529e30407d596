#include "playtest/AmenityGoals.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "patients/amenities/Toilet.h"
#include "patients/stations/ReceptionDeskManager.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/player/PlayerController.h"
#include "staff/cleaning/AiCleanerController.h"

namespace velmora::playtest {
namespace {

constexpr MedicineType kPaper = MedicineType::Toilet_Paper;

MedicineHolder* Hands() {
    PlayerController* player = FindObject<PlayerController>();
    return player ? player->m_MedicineHolder.get() : nullptr;
}

int CarriedPaper() {
    const MedicineHolder* hands = Hands();
    if (!hands) return 0;
    return static_cast<int>(std::ranges::count_if(
        hands->ReturnMedicineList(), [](const Ref<Medicine>& item) { return item && item->m_MedicineType == kPaper; }));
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
        return fmt::format("the toilet '{}' to take a roll ({} carried)", toilet_ ? FixtureName(toilet_->gameObject()) : "?",
                           CarriedPaper());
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

GoalPtr Reception() {
    for (ReceptionDeskManager* desk : FindObjects<ReceptionDeskManager>()) {
        if (ServedByPlayer(*desk) && desk->CanServe()) return std::make_unique<ServeAtReception>(*desk);
    }
    return nullptr;
}

GoalPtr Paper() {
    if (FindObject<AiCleanerController>()) return nullptr;
    std::vector<Toilet*> empty;
    for (Toilet* toilet : FindObjects<Toilet>()) {
        if (toilet->IsNeededToiletPaper()) empty.push_back(toilet);
    }
    if (empty.empty()) return nullptr;
    if (CarriedPaper() > 0) return std::make_unique<BringPaper>(*empty.front());
    const MedicineHolder* hands = Hands();
    if (!hands || !hands->empty()) return nullptr;
    for (MedicinePickUpPosition* point : FindObjects<MedicinePickUpPosition>()) {
        if (point->ReturnType() == kPaper) return std::make_unique<TakePaper>(*point, static_cast<int>(empty.size()));
    }
    return nullptr;
}

}  // namespace

GoalPtr AmenityWork() {
    if (GoalPtr goal = Reception()) return goal;
    return Paper();
}

}  // namespace velmora::playtest
