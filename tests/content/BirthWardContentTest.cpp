#include <gtest/gtest.h>

#include <functional>

#include "content/PlayerStandIn.h"
#include "content/floor/Floor.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "content/stations/Stations.h"
#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"
#include "engine/ui/Image.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/birth/ChildBirth.h"
#include "patients/birth/Newborns.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/items/MedicinePooler.h"
#include "production/pickup/MedicinePickUpPosition.h"

namespace velmora::content {
namespace {

using enum MedicineType;

/// A birth bed, a crib and a mother's bed as a floor places them, and a stand-in for the player who carries and
/// pushes.
class BirthWardContentTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Vec3 kAside{0, 0, -14};

    BirthWardContentTest() {
        Instantiate("Fourth floor", [this](GameObject& root) {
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
            floor.Place("Birth", "", {-8, 0, 20}, 0, BirthWardManagers());
            birth = &floor.Get<ChildBirthOperation>(floor.Place("BirthBed", "Birth", {-10, 0, 6}, 0, BirthBed()).id);
            crib = &floor.Get<BornChiltPatientTreatment>(floor.Place("Crib", "Birth", {4, 0, 6}, 0, Crib()).id);
            mother =
                &floor.Get<WomenPatientTreatment>(floor.Place("MotherBed", "Birth", {-6, 0, -6}, 0, MotherBed()).id);
            freeCrib = &floor.Get<EmptyBed>("Crib");
            freeBed = &floor.Get<EmptyBed>("MotherBed");
            floor.FinishWiring();
            for (const char* id : {"BirthBed", "Crib", "MotherBed"}) floor.site(id).body.SetActive(true);
        });
        // The swaddled babies, as the item table makes them.
        GameObject::Create("Items").AddComponent<MedicinePooler>().m_Medicine[BlanketChild] = [](GameObject& item) {
            item.AddChild("Model").AddComponent<MeshRenderer>();
            item.AddComponent<Medicine>().m_MedicineType = BlanketChild;
            AddSwaddledSkins(item, Blanket);
        };
        player = AddPlayerStandIn(kAside);
        stack = player->GetComponentInChildren<MedicineHolder>();
        stack->m_MaxMedicineHold = 6;
        GameObject::Create("Game state").AddComponent<GameManager>();
        for (const MedicineType kind : {Blanket, MilkBottle, Diaper, CrystalPill, BlanketChild}) {
            MedicineManager::Instance()->AddTolist(kind);
        }
        TreatmentSpot::m_PatientHealed.Subscribe(*player, [this] { ++healed; });
    }

    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void StandOn(const Component& pad) { player->SetPosition(pad.transform().position()); }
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
        ASSERT_TRUE(PlayUntil([&] { return spot.IsPatientHealthy() && !spot.IsMedicineGiving(); }, 10));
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
    ChildBirthOperation* birth = nullptr;
    BornChiltPatientTreatment* crib = nullptr;
    WomenPatientTreatment* mother = nullptr;
    EmptyBed* freeCrib = nullptr;
    EmptyBed* freeBed = nullptr;
    Ref<GameObject> player;
    Ref<MedicineHolder> stack;
    int healed = 0;
};

TEST_F(BirthWardContentTest, AMotherGivesBirthRecoversAndTakesHerSwaddledBabyHomeWhileTheCribWaitsForIt) {
    HandOver(*birth->m_EmptyChildBirthBed->m_OperationTreatment);
    AiPatientController& mum = *birth->m_PaTientActivitie->occupant();
    EXPECT_TRUE(ChildBirthManager::Instance()->IsBlanketUsed(Blanket));
    ASSERT_TRUE(PlayUntil([&] { return birth->IsPacientReadyForDiagnoze(); }, 2));
    StandOn(*birth->m_RugPlane);
    ASSERT_TRUE(PlayUntil([&] { return !birth->IsPacientReadyForDiagnoze(); }, 10));
    player->SetPosition(kAside);
    EXPECT_GT(birth->m_CostumerTips->value(), 0) << "the mother pays for the birth";

    // The newborn to its crib, the mother to her bed.
    AiPatientController* newborn = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (AiPatientController* lying : FindAllObjects<AiPatientController>()) {
                if (lying->m_Child && lying->gameObject().activeSelf()) newborn = lying;
            }
            return newborn != nullptr;
        },
        3));
    Push(*newborn, *freeCrib);
    Push(mum, *freeBed);
    EXPECT_TRUE(PlayUntil([&] { return birth->transform().localScale().x < 0.01f; }, 3))
        << "the delivery bed asks for the next mother once both have been taken away";

    HandOver(*crib);
    const auto& point = *crib->m_ChildSpawnerController;
    ASSERT_TRUE(PlayUntil([&] { return point.IsSpawned(); }, 2));
    EXPECT_FALSE(freeCrib->gameObject().activeSelf()) << "the crib waits for its baby to be fetched";
    HandOver(*mother);
    WomenWaitingChildPatientTreatment& waiting = *mother->m_WomenWaitingChildPatientTreatment;
    ASSERT_TRUE(PlayUntil([&] { return waiting.IsObjectActivate(); }, 10));
    ASSERT_TRUE(PlayUntil([&] { return point.m_RugPlane->activeSelf(); }, 2)) << "the baby point never opens";
    ASSERT_TRUE(point.m_SpriteRenderer);
    EXPECT_TRUE(point.m_SpriteRenderer->sprite) << "the pad shows the baby it holds";

    // Fetch the baby, and hand it to its mother.
    auto& babyPoint = *point.GetComponent<MedicinePickUpPosition>();
    Medicine* baby = babyPoint.MedicinePickUp();
    ASSERT_NE(baby, nullptr) << "no baby on the changing table";
    babyPoint.TakeMedicine();
    stack->AddMedicine(*baby);
    EXPECT_EQ(stack->ReturnMedicineList().front()->m_MedicineType, BlanketChild);
    EXPECT_TRUE(PlayUntil([&] { return freeCrib->gameObject().activeSelf(); }, 2)) << "the crib is free again";
    StandOn(*waiting.m_RugPlane);
    ASSERT_TRUE(PlayUntil([&] { return waiting.IsPatientHealthy(); }, 10));
    EXPECT_EQ(healed, 1) << "counted once, when she takes her baby";
    EXPECT_FALSE(ChildBirthManager::Instance()->IsBlanketUsed(Blanket));
    EXPECT_TRUE(waiting.m_CleaningBed->gameObject().activeSelf()) << "her bed is left dirty";
    EXPECT_GT(waiting.m_CostumerTips->value(), 0);
    EXPECT_TRUE(mum.ReturnIsleavingGym());
}

}  // namespace
}  // namespace velmora::content
