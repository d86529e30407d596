/*
 * Follows a storage worker through trips from trays to shelves, with a bin for what no shelf can
 * take, and checks which trip he picks, how much he carries and where he waits when no tray can
 * help. Tests build shelves and trays, hire a worker over them and let time run, then read the
 * counts left on shelves, tray, hands and bin. Table-driven tests reuse one engine, so each case
 * destroys its own objects before the next begins. The last test stands apart from the fixture and
 * checks the upgrade values that workers read on their first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "staff/Supply.h"

namespace velmora {
namespace {

using namespace supply;
using enum MedicineType;
using States = AIWarehouseWorkerController::AiWareHouseStates;

class StorageWorkerTest : public testing::Test {
protected:
    StorageWorkerTest() { hospital::BuildFloor(); }

    // The order of both lists matters: the tests expect the first usable tray to be chosen and the
    // first shelf of a kind to set the amount. The worker is hired here, so trays and shelves
    // should be in their starting state before the call.
    AIWarehouseWorkerController& Hire(const std::vector<MedicinePickUpPosition*>& trays,
                                      const std::vector<MedicineStackHolder*>& shelves) {
        AIWarehouseWorkerController& worker = StorageWorker({0, 0, 0}, trays, shelves, bin);
        worker.Upgrade();
        return worker;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    /// Plays until the worker holds `count` items, for at most a minute.
    void PlayUntilCarrying(const AiWorker& worker, int count) {
        // Stops as soon as the count is reached, so a test can step in while the worker is still
        // at the tray. Running out of frames is not reported here; the caller's later checks have
        // to notice it.
        for (int frame = 0; frame < 3600 && worker.m_MedicineHolder->ReturnIntCount() < count; ++frame) Play(kFrame);
    }

    // The engine must precede the bin, whose initialiser already creates objects. Both are ready
    // before the constructor body builds the floor.
    Engine engine;
    Trash& bin = Bin({6, 0, -4});
};

TEST_F(StorageWorkerTest, ATripServesTheShelfThatLacksMostForWhatTheKindsFirstShelfLacks) {
    struct Case {
        const char* name;
        int firstFilled;
        int secondFilled;
        bool firstTrayOn;
        // The amount expected for the trip, which is what the first shelf of the kind lacks,
        // unless that shelf is full. With 4 and 1 of 6 filled it is 6 - 4 = 2, although the second
        // shelf lacks 5; with 6 and 1 filled it is the second shelf's 5.
        int amount;
    };
    // Shelves of six places.
    for (const Case& c :
         {Case{"first lacks 2, second 5", 4, 1, true, 2}, Case{"first full, second lacks 5", 6, 1, true, 5},
          Case{"first lacks 5, second 2", 1, 4, true, 5}, Case{"only the second tray offers", 4, 1, false, 2}}) {
        SCOPED_TRACE(c.name);
        MedicineStackHolder& first = Shelf(Pill, {-4, 0, 4}, 6, c.firstFilled);
        MedicineStackHolder& second = Shelf(Pill, {4, 0, 4}, 6, c.secondFilled);
        MedicinePickUpPosition& trayA = Tray(Pill, {-4, 0, -4}, 6);
        MedicinePickUpPosition& trayB = Tray(Pill, {-2, 0, -4}, 6);
        // Switching the first tray off must move the trip to the second one and leave the amount
        // unchanged.
        trayA.gameObject().SetActive(c.firstTrayOn);
        AIWarehouseWorkerController& worker = Hire({&trayA, &trayB}, {&first, &second});
        // Long enough to choose a trip, short enough that the worker is still on the way to the
        // tray when its state is read.
        Play(0.6);
        EXPECT_EQ(worker.state(), States::TakeMedicine);
        EXPECT_EQ(worker.trip(), c.firstTrayOn ? &trayA : &trayB);
        EXPECT_EQ(worker.amount(), c.amount);
        // Leftover shelves or trays would stand on the same spots as those of the next case. The
        // bin belongs to the fixture and stays. One frame is played after the destroys, before
        // anything new is built.
        for (GameObject* object : {&first.gameObject(), &second.gameObject(), &trayA.gameObject(), &trayB.gameObject(),
                                   &worker.gameObject()}) {
            Destroy(*object);
        }
        Play(kFrame);
    }
}

TEST_F(StorageWorkerTest, FiveLackingComeInRoundsOfTheCarryCapacityAndATrayRunDryEndsATripEarly) {
    struct Case {
        int stocked;
        int shelved;
    };
    // The shelf holds 1 of 6 and so lacks 5. From a stock of 8 those come as 3 and then 2, leaving
    // 3 on the tray; a stock of 2 is carried in one short trip and leaves the shelf at 3.
    for (const Case& c : {Case{8, 5}, Case{2, 2}}) {
        SCOPED_TRACE(c.stocked);
        MedicineStackHolder& shelf = Shelf(Syrup, {-4, 0, 4}, 6, 1);
        MedicinePickUpPosition& tray = Tray(Syrup, {-4, 0, -4}, c.stocked);
        AIWarehouseWorkerController& worker = Hire({&tray}, {&shelf});
        PlayUntilCarrying(worker, std::min(c.stocked, 3));
        // Time for one more item to be taken, if the limit of three did not hold.
        Play(0.6);
        EXPECT_EQ(worker.m_MedicineHolder->ReturnIntCount(), std::min(c.stocked, 3)) << "no more than it can carry";
        Play(30);
        EXPECT_EQ(shelf.count(), 1 + c.shelved);
        EXPECT_EQ(tray.GetComponent<Dispenser>()->items.size(), static_cast<std::size_t>(c.stocked - c.shelved));
        EXPECT_TRUE(worker.m_MedicineHolder->empty());
        for (GameObject* object : {&shelf.gameObject(), &tray.gameObject(), &worker.gameObject()}) Destroy(*object);
        Play(kFrame);
    }
}

TEST_F(StorageWorkerTest, WhatNoShelfHasRoomForGoesOnToTheNextShelfThenIntoTheBin) {
    // The first shelf has room for 3 and the second for 1. Once the player has filled the first,
    // the load of 3 splits into 1 for the second shelf and 2 for the bin.
    MedicineStackHolder& first = Shelf(Pill, {-4, 0, 4}, 6, 3);
    MedicineStackHolder& second = Shelf(Pill, {4, 0, 4}, 6, 5);
    MedicinePickUpPosition& tray = Tray(Pill, {-4, 0, -4}, 8);
    AIWarehouseWorkerController& worker = Hire({&tray}, {&first, &second});
    PlayUntilCarrying(worker, 3);
    // The player fills the first shelf meanwhile.
    for (int slot = 0; slot < 3; ++slot) first.AddMedicine(Item(Pill, {0, 0, 0}));
    Play(30);
    EXPECT_EQ(second.count(), 6);
    EXPECT_EQ(Binned(bin), 2);
    EXPECT_TRUE(worker.m_MedicineHolder->empty());
    EXPECT_EQ(worker.state(), States::FindNeededMedicineToStack);
}

TEST_F(StorageWorkerTest, AMixedLoadIsShelvedWhereItFitsAndTheRestBinned) {
    MedicineStackHolder& pills = Shelf(Pill, {-4, 0, 4}, 6, 5);
    MedicineStackHolder& syrups = Shelf(Syrup, {4, 0, 4}, 6, 6);
    // Without trays the worker can start no trip, so whatever ends up on a shelf or in the bin
    // comes from the load put into his hands below.
    AIWarehouseWorkerController& worker = Hire({}, {&pills, &syrups});
    Play(0.6);
    // The syrup shelf is full and the pill shelf has one place, so one item of the load is shelved
    // and the other binned.
    worker.m_MedicineHolder->AddMedicine(Item(Syrup, {0, 0, 0}));
    worker.m_MedicineHolder->AddMedicine(Item(Pill, {0, 0, 0}));
    Play(30);
    EXPECT_EQ(pills.count(), 6);
    EXPECT_EQ(syrups.count(), 6);
    EXPECT_EQ(Binned(bin), 1);
    EXPECT_TRUE(worker.m_MedicineHolder->empty());
}

TEST_F(StorageWorkerTest, AMedicineNoTrayOffersIsAskedForAtTheNeedSpotUntilATripStarts) {
    MedicineStackHolder& shelf = Shelf(Bandage, {-4, 0, 4}, 6, 6);
    MedicinePickUpPosition& unbuilt = Tray(Bandage, {4, 0, -4}, 0);
    // Turns off the machine above the tray, while the tray's own object keeps its active flag.
    // Together with the second tray, which is itself switched off, this covers both ways in which
    // a tray is not on offer.
    unbuilt.transform().parent()->SetActive(false);
    MedicinePickUpPosition& tray = Tray(Bandage, {-4, 0, -4}, 0);
    tray.gameObject().SetActive(false);
    AIWarehouseWorkerController& worker = Hire({&unbuilt, &tray}, {&shelf});
    const Vec3 spot = worker.m_NeedMedicineMovePosition->position();
    Play(1);
    EXPECT_FALSE(worker.label()->shown()) << "a full shelf asks for nothing";

    // One place is now free and no tray can fill it, which is what sends the worker to the need
    // spot.
    shelf.TakeMedicine(*shelf.MedicinePickUp());
    Play(10);
    EXPECT_TRUE(worker.label()->shown());
    EXPECT_LT(Distance(worker.transform().position(), spot), 0.6f) << "only the tray of a machine that stands counts";

    // Filling the shelf removes the need, so he walks home, but the label is not taken down with
    // it.
    shelf.AddMedicine(Item(Bandage, {0, 0, 0}));
    Play(10);
    EXPECT_LT(Distance(worker.transform().position(), worker.home()), 0.6f);
    EXPECT_TRUE(worker.label()->shown()) << "the bubble stays until the next trip";

    shelf.TakeMedicine(*shelf.MedicinePickUp());
    // The item is stocked before the tray is switched on, so the tray is not on offer while empty.
    tray.GetComponent<Dispenser>()->items.push_back(Item(Bandage, tray.transform().position()));
    tray.gameObject().SetActive(true);
    Play(10);
    EXPECT_FALSE(worker.label()->shown());
    EXPECT_EQ(shelf.count(), 6);
}

TEST(SupplyWorkerUpgrades, BoughtUpgradesAreReadOnTheFirstFrameSoThatARestartKeepsThem) {
    using enum UpgradeType;
    using Scope = UpgradeScopeType;
    Engine engine;
    hospital::BuildFloor();
    GameObject& catalogue = GameObject::Create("Upgrades");
    // The catalogue is filled while inactive. The four values differ from one another, so a worker
    // reading an entry of the wrong scope or type would show a wrong number.
    catalogue.SetActive(false);
    catalogue.AddComponent<UpgradeController>().upgradesDatabase.upgradesDatabase = {
        {.upgradeLabel = "storage carry",
         .upgradeType = INCREASE_CARRY_CAPACITY,
         .upgradeScopeType = Scope::STORAGE_WORKER,
         .initialValue = 5,
         .maxLevel = 5},
        {.upgradeLabel = "storage walk",
         .upgradeType = INCREASE_WALKSPEED,
         .upgradeScopeType = Scope::STORAGE_WORKER,
         .initialValue = 3,
         .maxLevel = 5},
        {.upgradeLabel = "lab walk",
         .upgradeType = INCREASE_WALKSPEED,
         .upgradeScopeType = Scope::LAB_WORKER,
         .initialValue = 3.5f,
         .maxLevel = 5},
        {.upgradeLabel = "lab carry",
         .upgradeType = INCREASE_CARRY_CAPACITY,
         .upgradeScopeType = Scope::LAB_WORKER,
         .initialValue = 6,
         .maxLevel = 5},
    };
    catalogue.SetActive(true);
    AIWarehouseWorkerController& storage = StorageWorker({0, 0, 0}, {}, {}, Bin({6, 0, -4}));
    auto& lab = Hand<AiMiniLabWorkerController>("Lab worker", {2, 0, 0});
    // Both are restored as at game start instead of being hired anew, and a single frame has to be
    // enough for the values to arrive.
    storage.ActivateInGameStart();
    lab.ActivateInGameStart();
    engine.Step(kFrame);
    EXPECT_EQ(storage.m_MedicineHolder->m_MaxMedicineHold, 5);
    EXPECT_FLOAT_EQ(storage.GetComponent<NavAgent>()->speed, 3);
    // The catalogue offers 6 for this scope, yet the capacity has to stay at 3.
    EXPECT_EQ(lab.m_MedicineHolder->m_MaxMedicineHold, 3) << "the lab worker takes no carry upgrade";
    EXPECT_FLOAT_EQ(lab.GetComponent<NavAgent>()->speed, 3.5f);
}

}  // namespace
}  // namespace velmora
