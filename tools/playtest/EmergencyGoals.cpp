/*
 * Picks the next piece of work with stretchers and first aid, and wraps it in a goal that gives a
 * place to walk to and tells when it is over. EmergencyWork asks its helpers in a fixed order and
 * the first goal found wins. Nothing is remembered between calls: the scene is read anew each
 * time. A goal holds Refs and tests them before use, since what it points to can vanish during the
 * walk. Destination ties the stretcher goals together, deciding whether one is worth taking, where
 * it goes, and whether a push still has its target.
 */
#include "playtest/EmergencyGoals.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/amenities/Trash.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "playtest/Hands.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

PlayerController* Player() {
    return FindObject<PlayerController>();
}

bool Carries(MedicineType kind) {
    return Carried(kind) > 0;
}

MedicalStretcherController* Pushed() {
    PlayerController* player = Player();
    // Null both without a player and with free hands, so callers need a single test.
    return player && player->IsPushingStretcher() ? player->stretcher() : nullptr;
}

/// Where a stretcher can go next: a vacant bay of its kind before first aid, a free ward bed after it.
GameObject* Destination(const MedicalStretcherController& stretcher) {
    const HealthStage& stage = *stretcher.m_HealthStage;
    if (!stage.IsHealthy()) {
        const DiagnozeZoneManager* slots = FindObject<DiagnozeZoneManager>();
        // Null without a zone manager as well as without a vacant bay, and callers take both as
        // nowhere to go.
        DiagnozeEmptyArea* slot =
            slots ? slots->ReturnActivateEmptyDiagnozeZone(stage.m_MedicalStretcherType) : nullptr;
        return slot ? &slot->m_MedicalStretcherMovePosition->gameObject() : nullptr;
    }
    for (EmptyBed* bed : FindObjects<EmptyBed>()) {
        // A bed that a patient is already walking to still looks vacant, so it is ruled out
        // separately.
        if (!bed->IsVacant() || !bed->IsPlayerAllowed() || bed->IsAiComing()) continue;
        if (bed->m_AiPatientActivitie->m_InteractiveObjectName != stage.bedRequirement()) continue;
        // The first fitting bed in the search order is taken, not the nearest, so repeated calls
        // agree as long as no bed changes.
        return &bed->m_AiMovePosition->gameObject();
    }
    return nullptr;
}

std::string StageOf(const MedicalStretcherController* stretcher) {
    // Goals describe themselves even after their stretcher has vanished, so null has an answer
    // here.
    if (!stretcher) return "gone";
    return stretcher->m_HealthStage->IsHealthy() ? "treated" : "awaiting first aid";
}

/// Stand still at a stretcher's handle until the player holds it.
class TakeStretcher final : public Goal {
public:
    explicit TakeStretcher(MedicalStretcherController& stretcher) : stretcher_(stretcher) {}

    GameObject* place() const override { return stretcher_ ? &stretcher_->m_DoctorPosition->gameObject() : nullptr; }
    // Any stretcher in hand ends this, even another one, because the hands are then taken. So does
    // a hidden pick-up sign, which Stretchers also requires to be showing before it offers the
    // stretcher.
    bool done() const override { return !stretcher_ || Pushed() || !stretcher_->m_PickUpSprite->activeInHierarchy(); }
    std::string Describe() const override {
        return fmt::format("the stretcher ({}) to be taken", StageOf(stretcher_.get()));
    }

private:
    const void* subject() const override { return stretcher_.get(); }

    Ref<MedicalStretcherController> stretcher_;
};

/// Push the stretcher in hand towards its bay or bed, until the player lets go of it.
class PushStretcher final : public Goal {
public:
    PushStretcher(MedicalStretcherController& stretcher, GameObject& to) : stretcher_(stretcher), to_(to) {}

    GameObject* place() const override { return to_.get(); }
    /// Also when the way there closes, as a bed that a lesson has kept for another does.
    bool done() const override {
        // The destination is worked out again at each check. If the push is towards bed B and bed
        // A, earlier in the search, falls free, Destination answers A, this goal ends and the next
        // one leads to A. The null tests come first because Destination needs a live stretcher.
        return !stretcher_ || !to_ || Pushed() != stretcher_.get() || Destination(*stretcher_) != to_.get();
    }
    std::string Describe() const override {
        return fmt::format("the stretcher ({}) to be pushed to '{}'", StageOf(stretcher_.get()),
                           to_ ? FixtureName(*to_) : "?");
    }

private:
    /// The way there: a bed that someone else takes meanwhile makes it a new goal, with a new walk.
    const void* subject() const override { return to_.get(); }

    Ref<MedicalStretcherController> stretcher_;
    Ref<GameObject> to_;
};

/// Walk onto a first-aid station's pad with the medicine its patient needs.
class GiveFirstAid final : public Goal {
public:
    explicit GiveFirstAid(DiagnozeArea& station) : station_(station) {}

    GameObject* place() const override { return station_ ? &station_->m_RugPlane->gameObject() : nullptr; }
    bool done() const override {
        // Ends when the medicine has been used, and also when it has left the hands some other
        // way, since standing on the pad would then achieve nothing.
        return !station_ || !station_->gameObject().activeInHierarchy() || station_->IsMedicineUsed() ||
               !Carries(station_->ReturnNeededMedicineType());
    }
    std::string Describe() const override {
        return fmt::format("the patient at '{}' to take {}", station_ ? FixtureName(station_->gameObject()) : "?",
                           station_ ? NameOf(station_->ReturnNeededMedicineType()) : "?");
    }

private:
    const void* subject() const override { return station_.get(); }

    Ref<DiagnozeArea> station_;
};

/// Stand with empty hands at a first-aid cabinet until it gives its medicine.
class TakeFirstAid final : public Goal {
public:
    explicit TakeFirstAid(MedicinePickUpPosition& point) : point_(point) {}

    GameObject* place() const override { return point_ ? &point_->m_RugPlane->gameObject() : nullptr; }
    bool done() const override {
        const MedicineHolder* hands = Hands();
        // Hands that hold anything end the goal, whether it is this medicine or another, because
        // the cabinet is only approached with empty hands.
        return !point_ || !point_->gameObject().activeInHierarchy() || !hands || !hands->empty() ||
               Carries(point_->ReturnType());
    }
    std::string Describe() const override {
        return fmt::format("{} from '{}'", point_ ? NameOf(point_->ReturnType()) : "?",
                           point_ ? FixtureName(point_->gameObject()) : "?");
    }

private:
    const void* subject() const override { return point_.get(); }

    Ref<MedicinePickUpPosition> point_;
};

bool IsFirstAid(MedicineType kind) {
    // A kind counts as first aid when some station lists it, whether or not a patient needs it
    // now.
    return std::ranges::any_of(FindAllObjects<DiagnozeArea>(), [kind](const DiagnozeArea* station) {
        return std::ranges::any_of(station->firstAids,
                                   [kind](const DiagnozeArea::FirstAid& aid) { return aid.m_MedicineType == kind; });
    });
}

/// First aid is never put on a shelf, and would keep the hands from other work.
GoalPtr ThrowAwaySpare() {
    // Right only after FirstAid has found nothing to do: it does not ask whether a patient still
    // needs the item, and would throw away medicine on its way to one.
    const MedicineHolder* hands = Hands();
    if (!hands) return nullptr;
    for (const Ref<Medicine>& item : hands->ReturnMedicineList()) {
        // One kind at a time; a second kind in the hands is found on a later call.
        if (item && IsFirstAid(item->m_MedicineType)) return ThrowAway(item->m_MedicineType);
    }
    return nullptr;
}

MedicinePickUpPosition* CabinetOf(MedicineType kind) {
    for (MedicinePickUpPosition* point : FindObjects<MedicinePickUpPosition>()) {
        // Points without a spawner are passed over, even when their type matches.
        if (point->m_MedicineSpawner && point->ReturnType() == kind) return point;
    }
    return nullptr;
}

GoalPtr FirstAid() {
    for (DiagnozeArea* station : FindObjects<DiagnozeArea>()) {
        if (station->IsMedicineUsed()) continue;
        const MedicineType need = station->ReturnNeededMedicineType();
        // Comes before the look at the cabinet, so that medicine already in hand is not fetched
        // twice.
        if (Carries(need)) return std::make_unique<GiveFirstAid>(*station);
        const MedicineHolder* hands = Hands();
        MedicinePickUpPosition* cabinet = CabinetOf(need);
        // Fetching needs empty hands, so it cannot get ahead of a delivery. With medicine for the
        // second station in hand, the first station is passed over here and the loop goes on to
        // the second.
        if (cabinet && hands && hands->empty()) return std::make_unique<TakeFirstAid>(*cabinet);
    }
    return nullptr;
}

GoalPtr Stretchers() {
    for (MedicalStretcherController* stretcher : FindObjects<MedicalStretcherController>()) {
        if (!stretcher->m_PickUpSprite->activeInHierarchy() || stretcher->IsPacientPick()) continue;
        // A stretcher with nowhere to go is left standing. Once taken, it would hold up all other
        // emergency work until a place came free.
        if (Destination(*stretcher)) return std::make_unique<TakeStretcher>(*stretcher);
    }
    return nullptr;
}

}  // namespace

GoalPtr StretcherInHand() {
    MedicalStretcherController* stretcher = Pushed();
    GameObject* to = stretcher ? Destination(*stretcher) : nullptr;
    // The push gets the very object that Destination returned, which its end test later compares
    // by address.
    return to ? std::make_unique<PushStretcher>(*stretcher, *to) : nullptr;
}

GoalPtr EmergencyWork() {
    // Returns even when this is null: with a stretcher in hand and no place free, no other work is
    // offered, as the hands are not free for it.
    if (Pushed()) return StretcherInHand();
    if (GoalPtr goal = FirstAid()) return goal;
    // Asked before the stretchers, so that leftover first aid is out of the hands before one is
    // taken.
    if (GoalPtr goal = ThrowAwaySpare()) return goal;
    return Stretchers();
}

}  // namespace velmora::playtest
