/*
 * Puts four machines (tooth brush, milk bottle, blanket dyer, letter cube) through batches one
 * ingredient at a time, each on a Floor built from a MachineRow local to its test. The clips of
 * these rows raise no events, so the tests themselves call StartMachineWorking and
 * StartSpawnMedicine where a clip would. Give hands an ingredient over, Play steps the engine
 * until it has landed, and the checks between those steps read the machine, its places and the
 * holder. A start call follows the Play of its ingredient, since the request counts only for what
 * has already arrived.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "production/MachineFloor.h"
#include "production/machines/babycare/BabyCareMachines.h"
#include "production/machines/babycare/BabyCareRelays.h"
#include "production/machines/children/ChildrenMachines.h"
#include "production/machines/children/ChildrenRelays.h"
#include "production/machines/holders/SharedHolders.h"

// The machines whose ingredients land on places of their own, and the blanket dyer's changing fabric. Their clips
// are played by the tests, through the calls they make.
namespace velmora {
namespace {

using namespace testing_floor;

// Both event names are empty, so Clip adds no event to the ingredient and working clips, and no
// relay is attached.
const Model kSilentModel{"", "", [](GameObject&, ProductionMachine&) {}};

class FourthFloorMachinesTest : public testing::Test {
protected:
    // Steps whole frames until the given time has passed: Play(0.6) is about 36 steps of 1/60
    // second, enough for the 0.5-second ingredient clip to end.
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    // A failed ASSERT_TRUE leaves only this function: the ingredient is not handed over, but the
    // calling test goes on. Unlike Floor::Feed, this does not look at the input's collider.
    static void Give(Floor& floor, Kind kind) {
        ASSERT_TRUE(floor.machine->IsNeededIngridiant(kind)) << NameOf(kind);
        floor.machine->GiveIngridiant(*floor.pool->PlaceMedicine(kind, floor.machine->transform()));
    }

    // The object starts switched off, so a later activeSelf() of true shows that the machine
    // switched it on.
    static GameObject& Hidden(GameObject& parent, const char* name, Vec3 at = kZero) {
        GameObject& object = parent.AddChild(name, at);
        object.SetActive(false);
        return object;
    }

    // gtest builds a new fixture for each test, so each has its own engine. A test that loops over
    // two orders builds both floors in the same engine; Floor looks for an UpgradeController
    // before it adds one, so the second floor can share the first's.
    Engine engine;
};

TEST_F(FourthFloorMachinesTest, TheToothBrushMachineSetsEachHandleOnTheNextPlaceOfItsRowAndTurnsOutFourAtOnce) {
    constexpr int kHandles = 3;
    const MachineRow row{"ToothBrushMachine",
                         Add<ToothBrushMachine>,
                         Add<ToothBrushMedicineSpawn>,
                         {Kind::ToothBrushIngridient2, Kind::ToothBrushIngridient1},
                         Kind::ToothBrush,
                         kSilentModel};
    Floor floor(row, kQuickClip);
    auto& machine = dynamic_cast<ToothBrushMachine&>(*floor.machine);
    // Floor fills m_IngridiantNeed in the recipe's order, so front() is ToothBrushIngridient2, the
    // handle. Reordering the recipe above would raise the count of the other ingredient.
    machine.m_IngridiantNeed.front().m_IngridiantNeed = kHandles;
    // Four places for three handles: the spare one shows whether the machine takes more places
    // than it has handles.
    for (int place = 0; place < kHandles + 1; ++place) {
        GameObject& spot = machine.gameObject().AddChild("Place", {static_cast<float>(place), 0, 3});
        machine.m_ToothPasta1IngridientPosList.push_back(
            {.m_Position = spot, .m_ToothPastaIngridient1 = Hidden(spot, "Handle")});
    }
    GameObject& output = floor.holder->gameObject();
    // Floor makes kSlots, 3, slots at x 0, 0.4 and 0.8. The fourth gives room for all four brushes
    // of one request.
    floor.holder->m_SpawnMedicine.push_back({.m_SpawnLocation = output.AddChild("Slot4", {1.6f, 0, 0})});

    // The second round passes only if the first one gave back its places and its ingredient
    // counts.
    for (int batch = 0; batch < 2; ++batch) {
        for (int handle = 0; handle < kHandles; ++handle) {
            Give(floor, Kind::ToothBrushIngridient2);
            Play(0.6);
            EXPECT_TRUE(machine.m_ToothPasta1IngridientPosList[handle].m_ToothPastaIngridient1->activeSelf());
            EXPECT_FALSE(machine.working()) << "each handle lets the next one in";
        }
        EXPECT_FALSE(machine.m_ToothPasta1IngridientPosList[kHandles].m_IsTaked);
        // No start call follows this one: the arrival of the last ingredient must begin the work
        // by itself.
        Give(floor, Kind::ToothBrushIngridient1);
        Play(0.6);
        ASSERT_TRUE(machine.working());

        // One event, four brushes, offered once all four are there.
        machine.StartSpawnMedicine();
        EXPECT_EQ(floor.holder->ReturnSpawnedMedicineCount(), 4);
        Play(0.5);
        EXPECT_FALSE(floor.Offering());
        Play(kWorkSeconds + 2);
        EXPECT_EQ(floor.Take(true), 4);
        Play(0.5);
        ASSERT_TRUE(machine.IsOpen());
        for (auto& place : machine.m_ToothPasta1IngridientPosList) {
            EXPECT_FALSE(place.m_IsTaked) << "the next batch uses the same places";
            // The test hides the handles itself. Left on, they would satisfy the activeSelf()
            // check of the next batch before any handle had landed.
            place.m_ToothPastaIngridient1->SetActive(false);
        }
    }
}

TEST_F(FourthFloorMachinesTest, TheMilkMachineLaysItsPowderSideBySideAndTheWatersClipStartsIt) {
    constexpr int kUnits = 2;
    const MachineRow row{"MilkBottleMachine",
                         Add<MilkBottleMachine>,
                         Add<TeddyBearMedicineSpawn>,
                         {Kind::MilkBottleIngridient1, Kind::MilkBottleIngridient2},
                         Kind::MilkBottle,
                         kSilentModel};
    for (const bool waterFirst : {false, true}) {
        SCOPED_TRACE(waterFirst ? "water first" : "water last");
        Floor floor(row, kQuickClip);
        auto& machine = dynamic_cast<MilkBottleMachine&>(*floor.machine);
        machine.m_IngridiantNeed.front().m_IngridiantNeed = kUnits;
        for (int unit = 0; unit < kUnits + 1; ++unit) {
            GameObject& spot = machine.gameObject().AddChild("Place", {static_cast<float>(unit), 0, 3});
            machine.m_Ingridiant1MovePositions.push_back(
                {.m_Ingridiant1MoveSpot = spot, .m_Object = Hidden(spot, "Powder")});
        }
        std::vector<Kind> order(kUnits, Kind::MilkBottleIngridient1);
        // Water first gives water, powder, powder; water last gives powder, powder, water. In the
        // first order the start is asked for while both powders are missing, and the work must
        // still be running once the second powder has landed.
        order.insert(waterFirst ? order.begin() : order.end(), Kind::MilkBottleIngridient2);
        for (const Kind kind : order) {
            Give(floor, kind);
            Play(0.6);
            // The water's clip would ask for the start.
            if (kind == Kind::MilkBottleIngridient2) machine.StartMachineWorking();
        }
        EXPECT_TRUE(machine.working());
        EXPECT_TRUE(machine.m_Ingridiant1MovePositions[0].m_Object->activeSelf());
        EXPECT_TRUE(machine.m_Ingridiant1MovePositions[1].m_Object->activeSelf());
        EXPECT_FALSE(machine.m_Ingridiant1MovePositions[2].m_Object->activeSelf());

        // A bottle taken during the work leaves the input shut; it re-opens, cleared, once the work is over.
        machine.StartSpawnMedicine();
        Play(1.2);
        EXPECT_EQ(floor.Take(true), 1);
        // This makes 1.2 + 0.4 = 1.6 seconds since the request for the product, still short of the
        // 2 seconds of kWorkSeconds.
        Play(0.4);
        EXPECT_FALSE(machine.IsOpen());
        Play(kWorkSeconds);
        EXPECT_TRUE(machine.IsOpen());
        EXPECT_EQ(machine.ingridiantyIndex, 0);
        EXPECT_FALSE(machine.m_Ingridiant1MovePositions[0].m_Object->activeSelf());
    }
}

TEST_F(FourthFloorMachinesTest, TheBlanketDyersFabricChangesWhileItWorksAndAResetEndsTheChange) {
    const MachineRow row{"BlanketUpgradeMachine",
                         Add<BlanketUpgradeMachine>,
                         Add<SyrupMachineMedicineSpawn>,
                         {Kind::Blanket, Kind::BlanketCIngridient},
                         Kind::BlanketC,
                         {"", "", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<BlanketUpgradeMachineAnimationEvent>();
                              relay.m_BlanketUpgradeMachine = machine;
                              relay.m_Ingridient1 = model.AddChild("Blanket");
                              relay.m_Ingridient2 = model.AddChild("Dye");
                              relay.m_Ingridient2MeshRender = model.AddChild("Fabric").AddComponent<MeshRenderer>();
                              // Floor runs this function while the input is still switched off, so
                              // machine and relay refer to each other before either becomes
                              // active. The cast to a reference throws std::bad_cast if the row
                              // adds another machine.
                              dynamic_cast<BlanketUpgradeMachine&>(machine).m_BlanketUpgradeMachineAnimationEvent =
                                  relay;
                          }}};
    for (const bool blanketFirst : {true, false}) {
        SCOPED_TRACE(blanketFirst ? "blanket first" : "dye first");
        Floor floor(row, kQuickClip);
        auto& machine = dynamic_cast<BlanketUpgradeMachine&>(*floor.machine);
        auto& relay = *machine.m_BlanketUpgradeMachineAnimationEvent;
        const auto give = [&](Kind kind) {
            Give(floor, kind);
            Play(0.6);
            // The blanket's clip asks for the start.
            if (kind == Kind::Blanket) machine.StartMachineWorking();
        };
        give(blanketFirst ? Kind::Blanket : Kind::BlanketCIngridient);
        // With the blanket first, its start has already been asked for here, and the request must
        // not start a machine that still lacks the dye.
        EXPECT_FALSE(machine.working());
        give(blanketFirst ? Kind::BlanketCIngridient : Kind::Blanket);
        ASSERT_TRUE(machine.working());
        Play(1);
        // The work may have begun at any moment of the 0.6 seconds played by give, so it is
        // between 1 and 1.6 seconds old here. The bounds are wide enough for both orders.
        EXPECT_GT(relay.weight(), 10);
        EXPECT_LT(relay.weight(), 30);

        // The work's end resets the fabric, and the change begun with the work does not undo that.
        Play(kWorkSeconds);
        EXPECT_FALSE(machine.working());
        Play(1);
        EXPECT_EQ(relay.weight(), 0);
        EXPECT_EQ(relay.m_Ingridient2MeshRender->transform().localScale().y, 1);
        EXPECT_FALSE(relay.m_Ingridient2->activeSelf());
        Play(4);
        // Nothing in this test calls StartSpawnMedicine or takes a product, so the three in the
        // holder come from the end of the work.
        EXPECT_EQ(floor.holder->ReturnSpawnedMedicineCount(), kSlots) << "one batch, at the work's end";
    }
}

TEST_F(FourthFloorMachinesTest, TheLetterCubeMachineStartsOnTheBlankOrOnThePaintsClip) {
    const MachineRow row{"LetterCubeMachine",
                         Add<LetterCubeMachine>,
                         Add<OPerationToolsMachineMedicineSpawn>,
                         {Kind::LetterCubeIngridient1, Kind::LetterCubeIngridient2},
                         Kind::LetterCube,
                         kSilentModel};
    for (const bool blankLast : {true, false}) {
        SCOPED_TRACE(blankLast ? "blank last" : "blank first");
        Floor floor(row, kQuickClip);
        ProductionMachine& machine = *floor.machine;
        if (blankLast) {
            Give(floor, Kind::LetterCubeIngridient2);
            Play(0.6);
            // This request comes while the blank is missing; the blank's arrival must then start
            // the work with no further call.
            machine.StartMachineWorking();  // the paint's clip
            Give(floor, Kind::LetterCubeIngridient1);
            Play(0.6);
        } else {
            Give(floor, Kind::LetterCubeIngridient1);
            Play(0.6);
            EXPECT_FALSE(machine.busy()) << "the blank frees the machine for the paint";
            Give(floor, Kind::LetterCubeIngridient2);
            Play(0.6);
            EXPECT_FALSE(machine.working()) << "the paint waits for its clip";
            machine.StartMachineWorking();
        }
        EXPECT_TRUE(machine.working());
        // The list follows the recipe, so front() is the blank's object whichever ingredient came
        // first.
        EXPECT_TRUE(machine.m_MedicineAnimationList.front().m_MedicineObject->activeSelf());
    }
}

}  // namespace
}  // namespace velmora
