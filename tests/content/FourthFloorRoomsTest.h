#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "content/PlayerStandIn.h"
#include "content/floor/Floor.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/navigation/NavArea.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"

namespace velmora::content {

/// Rooms of the fourth floor as the floor places them, on ground with what they need around them: cash, labels, the
/// elevator the patients come up in, the patients' pools and their way out. And a stand-in for the player, who
/// carries the items that a spot asks for.
class FourthFloorRoomsTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Vec3 kAside{0, 0, -14};

    /// `rooms` places the rooms of the test; `wired` runs once the floor is wired.
    void BuildFloor(const std::function<void(Floor&)>& rooms, const std::function<void(Floor&)>& wired = {}) {
        Instantiate("Fourth floor", [&rooms, &wired](GameObject& root) {
            root.AddChild("Ground").AddComponent<NavFloor>(Vec2{60, 50});
            AddMoneyPool(root);
            AddLabels(root);
            GameObject& elevator = root.AddChild("Elevator", {0, 0, 16});
            auto& points = elevator.AddComponent<ElevatorOutInPositions>();
            points.m_InMovePosition = elevator.AddChild("In");
            points.m_OutMovePosition = elevator.AddChild("Out", {2, 0, 0});
            Floor floor(root, 4);
            floor.Place("Registries", "", {0, 0, 20}, 0, PatientRegistries());
            floor.Place("Patients", "", {3, 0, 20}, 0, PatientPool());
            floor.Place("Exit", "", {0, 0, -20}, 0, HospitalExit());
            rooms(floor);
            floor.FinishWiring();
            if (wired) wired(floor);
        });
    }

    /// The player comes in, and counts the patients healed from then on.
    void Enter() {
        player = AddPlayerStandIn(kAside);
        stack = player->GetComponentInChildren<MedicineHolder>();
        stack->m_MaxMedicineHold = 6;
        GameObject::Create("Game state").AddComponent<GameManager>();
        TreatmentSpot::m_PatientHealed.Subscribe(*player, [this] { ++healed; });
    }

    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void StandOn(const Component& pad) { player->SetPosition(pad.transform().position()); }
    /// Carries to the spot what its patient was prescribed, and waits until it has all landed.
    void HandOver(TreatmentSpot& spot) {
        ASSERT_TRUE(PlayUntil([&] { return spot.IsObjectActivate(); }, 60)) << "the spot never opens";
        for (const MedicineRequirement& line : spot.ReturnPacientRecept()->m_Medicine) {
            for (int item = 0; item < line.m_MedicineNeeded; ++item) {
                GameObject& object = GameObject::Create("Item");
                object.AddComponent<Medicine>().m_MedicineType = line.m_MedicineType;
                stack->AddMedicine(*object.GetComponent<Medicine>());
            }
        }
        StandOn(*spot.m_RugPlane);
        ASSERT_TRUE(PlayUntil([&] { return spot.IsPatientHealthy() && !spot.IsMedicineGiving(); }, 10))
            << "the items never land";
        player->SetPosition(kAside);
    }
    /// Pushes the stretcher its patient lies on to the bed's stop, until the patient is in the bed.
    void Push(AiPatientController& patient, const EmptyBed& bed) {
        ASSERT_TRUE(
            PlayUntil([&] { return patient.ReturnPacientActivitie()->GetComponent<MedicalStretcherController>(); }, 5));
        auto& stretcher = *patient.ReturnPacientActivitie()->GetComponent<MedicalStretcherController>();
        ASSERT_TRUE(PlayUntil([&] { return stretcher.m_PickUpSprite->activeSelf(); }, 5)) << "never offered";
        stretcher.ActivateMedicalController(*player);
        stretcher.transform().SetPosition(bed.m_AiMovePosition->position());
        ASSERT_TRUE(PlayUntil([&] { return bed.m_AiPatientActivitie->occupant() == &patient; }, 10)) << "not laid in";
        stretcher.DisableMedicalController();
    }

    Engine engine;
    Ref<GameObject> player;
    Ref<MedicineHolder> stack;
    int healed = 0;
};

}  // namespace velmora::content
