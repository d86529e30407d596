/*
 * Checks that what was taken from a supply pile is remembered when the floor is left, paused or
 * loaded again. Loading the floor always builds the pile anew with three rolls, so anything
 * missing afterwards must come from the saved record. The tests take rolls, switch floors and read
 * both the shelf and the raw record.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/saving/SaveableEntity.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "production/pickup/CheckToDestroyObject.h"
#include "production/pickup/MedicineStackHolder.h"

namespace velmora {
namespace {

constexpr const char* kPileRecord = "supply-pile";
constexpr int kSlots = 3;

/// A floor with one pile of three rolls of toilet paper, and a floor without.
class SupplyPileTest : public testing::Test {
protected:
    SupplyPileTest() {
        Scenes::Register("Floor", [](GameObject& root) {
            GameObject& pile = root.AddChild("Pile");
            // Off until its slots are filled and the check is linked, so nothing on it starts with
            // a half-built shelf.
            pile.SetActive(false);
            pile.AddComponent<SaveableEntity>(kPileRecord);
            auto& shelf = pile.AddComponent<MedicineStackHolder>();
            shelf.m_MedicineType = MedicineType::Toilet_Paper;
            for (int slot = 0; slot < kSlots; ++slot) {
                GameObject& place = pile.AddChild("Slot");
                auto& roll = place.AddChild("Roll").AddComponent<Medicine>();
                roll.m_MedicineType = MedicineType::Toilet_Paper;
                shelf.m_MedicineStackHolder.push_back({.m_SpawnLocation = place, .m_SpawnedMedicine = roll});
            }
            pile.AddComponent<CheckToDestroyObject>().m_MedicineStackHolder = shelf;
            pile.SetActive(true);
        });
        Scenes::Register("Elsewhere", [](GameObject&) {});
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    static MedicineStackHolder* Shelf() { return FindObject<MedicineStackHolder>(); }

    static void TakeOne() {
        // Picking up yields the roll and taking it clears the slot, so both calls are needed. A
        // failed assertion leaves only this helper, not the test.
        Medicine* roll = Shelf()->MedicinePickUp();
        ASSERT_NE(roll, nullptr);
        Shelf()->TakeMedicine(*roll);
        roll->gameObject().SetActive(false);
    }

    static std::string Saved() { return Store().GetString(kPileRecord); }

    static constexpr double kFrame = 1.0 / 60;
    Engine engine;
};

TEST_F(SupplyPileTest, WhatWasTakenOutlivesAFloorChangeAndAnEarlyPause) {
    Scenes::LoadNow("Floor");
    Play(1);
    TakeOne();
    Scenes::LoadNow("Elsewhere");
    // The record counts rolls taken, not rolls left: 1 here, with two still on the shelf.
    EXPECT_NE(Saved().find(R"("MedicineCount":"1")"), std::string::npos) << Saved();

    Scenes::LoadNow("Floor");
    // No frame has run since the load, so the new pile may still look full. A pause now must not
    // replace the saved 1 with 0.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_NE(Saved().find(R"("MedicineCount":"1")"), std::string::npos) << "not yet taken off: " << Saved();

    Play(1);
    EXPECT_EQ(Shelf()->count(), kSlots - 1);
}

TEST_F(SupplyPileTest, AnEmptiedPileIsGoneForGood) {
    Scenes::LoadNow("Floor");
    Play(1);
    for (int roll = 0; roll < kSlots; ++roll) TakeOne();
    Play(1);
    EXPECT_EQ(Shelf(), nullptr);
    EXPECT_NE(Saved().find(R"("IsPurchare":"True")"), std::string::npos) << Saved();

    Scenes::LoadNow("Elsewhere");
    Scenes::LoadNow("Floor");
    Play(1);
    // The builder has just made a full pile again, so it must have removed itself because of the
    // record.
    EXPECT_EQ(Shelf(), nullptr);
}

}  // namespace
}  // namespace velmora
