/*
 * Makes the tutorial's steps as fixtures that build in two stages. First AddLesson creates the
 * step with its pointer, save entity and unlockable item; then, when the floor is wired, a
 * callback finds the object being taught, gives it or a condition on it to the step, and moves the
 * site there. The search has to wait for wiring because a lesson may be placed before the thing it
 * teaches.
 */
#include "content/guidance/Lessons.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "content/floor/Floor.h"
#include "content/guidance/Pointer.h"
#include "content/machines/Machines.h"
#include "core/money/ClientPayMoney.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/tutorial/TutorialArrow.h"
#include "presentation/tutorial/TutorialConditions.h"
#include "presentation/widgets/RugPlane.h"
#include "production/machines/medicine/PillMachine.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/player/PlayerTutorial.h"

namespace velmora::content {
namespace {

/// The arrow's tip over a spot on the floor.
constexpr Vec3 kOverFloor{0, 0.4f, 0};
/// Over the pile of bills.
constexpr Vec3 kOverPile{0, 1, 0};

// Step may be any component with an m_ArrowObject. The pointer is handed to it switched off, so
// nothing shows until the pointer is switched on.
template <class Step>
Step& AddLesson(Site& site, const std::string& hint, const Vec3& tip = kOverFloor) {
    GameObject& lesson = site.root.AddChild("Lesson");
    lesson.AddComponent<SaveableEntity>(site.saveId());
    auto& step = lesson.AddComponent<Step>();
    step.m_ArrowObject = AddPointer(lesson, hint, tip);
    lesson.AddComponent<UnlockableItem>();
    return step;
}

/// Once everything is built, the lesson stands on the spot it teaches.
void MoveTo(Site& site, const Transform& spot) {
    // Moves the site's root, so the lesson and its pointer come along as children and keep their
    // height over the spot. Only the position is taken; the site keeps its own rotation.
    site.root.SetPosition(spot.position());
}

// An ingredient is whatever no row of the machine table produces. Adding a machine that makes a
// kind therefore also changes the hint of its pick-up lesson.
bool IsIngredient(MedicineType kind) {
    return std::ranges::none_of(MachineTable(), [kind](const MachineSpec& row) { return row.product == kind; });
}

MedicinePickUpPosition& PickUpPointOf(Floor& floor, MedicineType kind) {
    for (MedicinePickUpPosition* point : floor.All<MedicinePickUpPosition>()) {
        // A point without a spawner is passed over before its type is asked for. If several points
        // match, the first in the floor's order is used.
        if (point->m_MedicineSpawner && point->ReturnType() == kind) return *point;
    }
    // A lesson with nothing to point at stops the wiring, with the floor and the kind in the
    // message.
    throw std::invalid_argument(fmt::format("Floor {} has no pick-up point for {}", floor.number(), NameOf(kind)));
}

}  // namespace

Fixture OfficeLesson() {
    return [](Site& site) {
        auto& step = AddLesson<TutorialArrowClientCheck>(site, "See the patient at the desk");
        Floor& floor = site.floor;
        floor.Wire([&floor, &site, &step] {
            DoctorDiagnozeManager& office = floor.Get<DoctorDiagnozeManager>();
            step.m_DoctorDiagnozeManager = office;
            // Stands on the office's floor pad instead of the manager's own position, so
            // m_RugPlane must be set before wiring.
            MoveTo(site, office.m_RugPlane->transform());
        });
    };
}

Fixture PickUpLesson(MedicineType kind) {
    return [kind](Site& site) {
        auto& step = AddLesson<TutorialArrow>(site, IsIngredient(kind) ? "Take the ingredients" : "Take the medicine");
        Floor& floor = site.floor;
        floor.Wire([&floor, &site, &step, kind] {
            MedicinePickUpPosition& point = PickUpPointOf(floor, kind);
            step.m_ITutorial = point;
            MoveTo(site, point.transform());
        });
    };
}

Fixture FeedLesson(MedicineType ingredient) {
    return [ingredient](Site& site) {
        auto& step = AddLesson<TutorialArrow>(site, "Put them in the machine");
        // What is checked here involves both the player and the machine, so the condition is a
        // component of its own on the lesson. The step gets it at once, but its player and machine
        // are filled in only at wiring.
        auto& condition = step.gameObject().AddComponent<TutorialPlayerHaveMedicine>();
        condition.m_MedicineType = ingredient;
        step.m_ITutorial = condition;
        Floor& floor = site.floor;
        floor.Wire([&floor, &site, &condition] {
            condition.m_PlayerTutorial = floor.Get<PlayerTutorial>();
            PillMachine& machine = floor.Get<PillMachine>();
            condition.m_PillMachine = machine;
            MoveTo(site, machine.transform());
        });
    };
}

Fixture HandOverLesson(const std::string& chair) {
    return [chair](Site& site) {
        auto& step = AddLesson<TutorialArrow>(site, "Treat the patient");
        Floor& floor = site.floor;
        // The chair's name is copied again, since this callback may outlive the fixture that holds
        // it; the floor, the site and the step are captured by reference and must still exist at
        // wiring.
        floor.Wire([&floor, &site, &step, chair] {
            TreatmentSpot& spot = floor.Get<TreatmentSpot>(chair);
            step.m_ITutorial = spot;
            MoveTo(site, spot.transform());
        });
    };
}

Fixture CashLesson(const std::string& chair) {
    return [chair](Site& site) {
        auto& step = AddLesson<TutorialArrow>(site, "Collect the cash", kOverPile);
        // Set by this lesson alone, as the last of the tutorial. Its arrow also stands higher than
        // the others, at 1 instead of 0.4, to clear the bills.
        step.m_ShowLock = true;
        Floor& floor = site.floor;
        floor.Wire([&floor, &site, &step, chair] {
            ClientPayMoney& pile = floor.Get<ClientPayMoney>(chair);
            step.m_ITutorial = pile;
            MoveTo(site, pile.transform());
        });
    };
}

}  // namespace velmora::content
