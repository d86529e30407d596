/*
 * Plays one birth from start to finish on a small floor holding a birth bed, a crib and a mother's
 * bed. The fixture places the stations, supplies the swaddled baby item and registers the medicine
 * kinds before the test starts. The test then acts as the player: it hands over supplies, stands
 * on pads, pushes patients and carries the baby. Mother and newborn part after the birth and meet
 * again through the baby item, so the steps depend on each other and must keep their order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/FourthFloorRoomsTest.h"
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
#include "patients/agent/PacientSkinChange.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/birth/ChildBirth.h"
#include "patients/birth/Newborns.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/PacientReceptLabel.h"
#include "patients/prescriptions/Recept.h"
#include "presentation/tutorial/FirstPatientPickChildBorn.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/items/MedicinePooler.h"
#include "production/pickup/MedicinePickUpPosition.h"

namespace velmora::content {
namespace {

using enum MedicineType;

/// A birth bed, a crib and a mother's bed as a floor places them; the player also pushes stretchers.
class BirthWardContentTest : public FourthFloorRoomsTest {
protected:
    // The order matters: the floor and the item pooler are set up first, then Enter() runs, and
    // the medicine kinds are registered last, through a manager instance that has to exist by
    // then.
    BirthWardContentTest() {
        BuildFloor(
            [this](Floor& floor) {
                floor.Place("Birth", "", {-8, 0, 20}, 0, BirthWardManagers());
                birth =
                    &floor.Get<ChildBirthOperation>(floor.Place("BirthBed", "Birth", {-10, 0, 6}, 0, BirthBed()).id);
                crib = &floor.Get<BornChiltPatientTreatment>(floor.Place("Crib", "Birth", {4, 0, 6}, 0, Crib()).id);
                mother = &floor.Get<WomenPatientTreatment>(
                    floor.Place("MotherBed", "Birth", {-6, 0, -6}, 0, MotherBed()).id);
                freeCrib = &floor.Get<EmptyBed>("Crib");
                freeBed = &floor.Get<EmptyBed>("MotherBed");
            },
            [](Floor& floor) {
                // The second callback switches on the three stations the test uses.
                for (const char* id : {"BirthBed", "Crib", "MotherBed"}) floor.site(id).body.SetActive(true);
            });
        // The swaddled babies, as the item table makes them.
        GameObject::Create("Items").AddComponent<MedicinePooler>().m_Medicine[BlanketChild] = [](GameObject& item) {
            item.AddChild("Model").AddComponent<MeshRenderer>();
            item.AddComponent<Medicine>().m_MedicineType = BlanketChild;
            AddSwaddledSkins(item, Blanket);
        };
        Enter();
        // These are the kinds the test's patients may ask for, including the swaddled baby, which
        // comes from the crib and not from a shelf.
        for (const MedicineType kind : {Blanket, MilkBottle, Diaper, CrystalPill, BlanketChild}) {
            MedicineManager::Instance()->AddTolist(kind);
        }
    }

    // These point into objects the floor created; the fixture does not own them. The two EmptyBed
    // pointers are looked up by the same ids as the crib and the mother's bed, as the places to
    // which patients are pushed.
    ChildBirthOperation* birth = nullptr;
    BornChiltPatientTreatment* crib = nullptr;
    WomenPatientTreatment* mother = nullptr;
    EmptyBed* freeCrib = nullptr;
    EmptyBed* freeBed = nullptr;
};

TEST_F(BirthWardContentTest, AMotherGivesBirthRecoversAndTakesHerSwaddledBabyHomeWhileTheCribWaitsForIt) {
    HandOver(*birth->m_EmptyChildBirthBed->m_OperationTreatment);
    // Held by reference because the test follows the same woman from the birth bed to her own bed
    // and out of the ward.
    AiPatientController& mum = *birth->m_PaTientActivitie->occupant();
    // The blanket counts as used from the hand-over until the mother has her baby; the end of the
    // test checks that it is released.
    EXPECT_TRUE(ChildBirthManager::Instance()->IsBlanketUsed(Blanket));
    EXPECT_EQ(birth->m_EmptyChildBirthBed->m_Recept->m_PacientTreatmentRecept.back().m_Medicine.front().m_MedicineType,
              Blanket)
        << "the bed's next mother is offered the other colours first";
    ASSERT_TRUE(PlayUntil([&] { return birth->IsPacientReadyForDiagnoze(); }, 2));
    StandOn(*birth->m_RugPlane);
    ASSERT_TRUE(PlayUntil([&] { return !birth->IsPacientReadyForDiagnoze(); }, 10));
    // Steps off the pad, so that standing there cannot set off anything more in the later steps.
    player->SetPosition(kAside);
    EXPECT_GT(birth->m_CostumerTips->value(), 0) << "the mother pays for the birth";

    // The newborn to its crib, the mother to her bed.
    AiPatientController* newborn = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (AiPatientController* lying : FindAllObjects<AiPatientController>()) {
                // Adults and children that are switched off are skipped, so only a child now
                // present in the scene counts as the newborn.
                if (lying->m_Child && lying->gameObject().activeSelf()) newborn = lying;
            }
            return newborn != nullptr;
        },
        3));
    Push(*newborn, *freeCrib);
    Push(mum, *freeBed);
    // The bed shrinks out of sight when it is done, so a scale near zero is the sign. The limit of
    // 0.01 spares the test an exact comparison of floats.
    EXPECT_TRUE(PlayUntil([&] { return birth->transform().localScale().x < 0.01f; }, 3))
        << "the delivery bed asks for the next mother once both have been taken away";
    // The two tour flags are read from the saved state, which also shows that they would be
    // written to a save.
    const SaveState tours = FindObject<FirstPatientPickChildBorn>()->CaptureState();
    EXPECT_TRUE(tours.GetBool("first_child_pick") && tours.GetBool("first_women_pick"))
        << "the first newborn and mother taken away show the player where they go";

    // The crib is served before the mother, so the baby is already there when she begins to wait
    // for it.
    HandOver(*crib);
    const auto& point = *crib->m_ChildSpawnerController;
    ASSERT_TRUE(PlayUntil([&] { return point.IsSpawned(); }, 2));
    EXPECT_FALSE(freeCrib->gameObject().activeSelf()) << "the crib waits for its baby to be fetched";
    HandOver(*mother);
    WomenWaitingChildPatientTreatment& waiting = *mother->m_WomenWaitingChildPatientTreatment;
    ASSERT_TRUE(PlayUntil([&] { return waiting.IsObjectActivate(); }, 10));
    const PacientReceptLabel& card = *mum.m_PacientRecept->ReturnLabelRecept();
    // The expected picture is worked out from the mother's own skin type, separately from the
    // card, so a card with a general baby picture fails the next comparison.
    const ui::Sprite ownBaby =
        mum.GetComponent<BornChildReceptLabelImageChange>()->m_ChildMedicineData->ReturnBornChildSprite(
            BlanketChild, mum.m_PacientSkinChange->ReturnSkinType());
    EXPECT_TRUE(ownBaby);
    EXPECT_EQ(card.m_Text.front().icon->sprite, ownBaby) << "her card shows her own baby, not any swaddled baby";
    // The pad opens only after the mother is waiting, although the baby was there earlier.
    ASSERT_TRUE(PlayUntil([&] { return point.m_RugPlane->activeSelf(); }, 2)) << "the baby point never opens";
    ASSERT_TRUE(point.m_SpriteRenderer);
    EXPECT_TRUE(point.m_SpriteRenderer->sprite) << "the pad shows the baby it holds";

    // Fetch the baby, and hand it to its mother.
    auto& babyPoint = *point.GetComponent<MedicinePickUpPosition>();
    // The pointer is fetched before TakeMedicine() and used after it to put the same item on the
    // player's stack. The lab worker takes from a dispenser in the same order.
    Medicine* baby = babyPoint.MedicinePickUp();
    ASSERT_NE(baby, nullptr) << "no baby on the changing table";
    babyPoint.TakeMedicine();
    stack->AddMedicine(*baby);
    EXPECT_EQ(stack->ReturnMedicineList().front()->m_MedicineType, BlanketChild);
    // Taking the baby away is what frees the crib, which was checked as switched off above.
    EXPECT_TRUE(PlayUntil([&] { return freeCrib->gameObject().activeSelf(); }, 2)) << "the crib is free again";
    // Standing on her pad with the baby on the stack makes the hand-over; the test makes no direct
    // call for it.
    StandOn(*waiting.m_RugPlane);
    ASSERT_TRUE(PlayUntil([&] { return waiting.IsPatientHealthy(); }, 10));
    EXPECT_EQ(healed, 1) << "counted once, when she takes her baby";
    // The colour is free for another birth once this baby has gone to its mother.
    EXPECT_FALSE(ChildBirthManager::Instance()->IsBlanketUsed(Blanket));
    EXPECT_TRUE(waiting.m_CleaningBed->gameObject().activeSelf()) << "her bed is left dirty";
    EXPECT_GT(waiting.m_CostumerTips->value(), 0);
    EXPECT_TRUE(mum.ReturnIsleavingGym());
}

}  // namespace
}  // namespace velmora::content
