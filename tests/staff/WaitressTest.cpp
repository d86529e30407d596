/*
 * Sends a café waitress between tables, two counters and a bin, and checks that she fetches what a
 * guest ordered and finds a use for what is no longer needed. The beds and admissions of the ward
 * helpers stand in for tables and orders. The tests change an order while she is carrying, then
 * compare what was given, what she holds and what remains on the counter.
 */
#include <gtest/gtest.h>

#include "patients/amenities/Trash.h"
#include "staff/Ward.h"
#include "staff/cafe/AiWaitressWorkerController.h"

namespace velmora {
namespace {

using namespace ward;
using enum MedicineType;

/// A table that stays on for a moment after its guest has got up, holding no order.
class LeftTable : public Bedside {
public:
    // Reports the table as in use although no order was admitted to it, the case she has to pass
    // over.
    bool IsObjectActivate() const override { return true; }
};

/// Two tables, the coffee and doughnut counters, and a bin.
class WaitressTest : public testing::Test {
protected:
    // The tables and counters are member initialisers and exist before this body runs; the left
    // table and the bin are created here and fill the pointers that began as null.
    WaitressTest() {
        hospital::BuildFloor();
        GameObject& object = GameObject::Create("Left table");
        object.SetPosition({-4, 0, -4});
        left = &object.AddComponent<LeftTable>();
        left->point = object.AddChild("Waitress point", {1, 0, 0});
        object.AddComponent<NurseTreatment>();

        GameObject& bin = GameObject::Create("Bin");
        bin.SetPosition({4, 0, -2});
        trash = &bin.AddComponent<Trash>();
        trash->m_IntoTrashMovingPoint = bin.AddChild("Mouth", {0, 1, 0});
        trash->m_AiMovePosition = bin.AddChild("Worker", {0, 0, -1});
        trash->m_RugPlane = bin.AddChild("Pad").AddComponent<RugPlane>();
    }

    AiWaitressWorkerController& Hire() {
        auto& waitress = Hand<AiWaitressWorkerController>("Waitress", {0, 0, 0});
        waitress.m_LabelPosition = waitress.gameObject().AddChild("Label point", {0, 2.5f, 0});
        // The left table goes first in her list, so she meets it before a table with a real order.
        // The cast gives the list a single element type.
        for (Bedside* table : {static_cast<Bedside*>(left), &first, &second}) {
            waitress.m_NurseTreatment.push_back(table->GetComponent<NurseTreatment>());
        }
        waitress.m_MedicineStackHolderList = {coffee, donuts};
        waitress.m_TrashBox = *trash;
        waitress.Upgrade();
        return waitress;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
    LeftTable* left = nullptr;
    Bedside& first = Bed({-4, 0, 4});
    Bedside& second = Bed({4, 0, 4});
    MedicinePickUpPosition* coffee = &SpecialPoint(CofeCup, {0, 0, -4}, 6);
    MedicinePickUpPosition* donuts = &SpecialPoint(DonutChocolate, {2, 0, -4}, 6);
    Trash* trash = nullptr;
};

TEST_F(WaitressTest, AnOrderIsFetchedFromTheCountersPastATableWithNoOrder) {
    first.Admit({{CofeCup, 1}, {DonutChocolate, 2}});
    AiWaitressWorkerController& waitress = Hire();
    // Long enough to claim a table, too short to complete the order, so the claim can still be
    // seen.
    Play(1);
    EXPECT_EQ(waitress.claimed(), &first);
    Play(20);
    EXPECT_EQ(first.Given(CofeCup), 1);
    EXPECT_EQ(first.Given(DonutChocolate), 2);
    EXPECT_EQ(waitress.state(), AiWaitressWorkerController::AiNurseStates::FindDiagnozeZone);
    EXPECT_EQ(waitress.claimed(), nullptr);
    EXPECT_TRUE(waitress.m_MedicineHolder->empty());
}

TEST_F(WaitressTest, WhatAGuestNoLongerNeedsGoesToAnotherWhoDoesElseIntoTheBinNeverBackOnACounter) {
    for (const bool otherWants : {true, false}) {
        first.Admit({{CofeCup, 1}});
        second.Admit({{DonutChocolate, 1}});
        AiWaitressWorkerController& waitress = Hire();
        // Stops on the first frame with something in hand, within ten seconds, so the order can be
        // changed before she delivers.
        for (int frame = 0; frame < 600 && waitress.m_MedicineHolder->empty(); ++frame) Play(kFrame);
        ASSERT_FALSE(waitress.m_MedicineHolder->empty());
        // The player brings the guest its coffee first.
        first.IncreaseMedineGivedCount(CofeCup);
        if (otherWants) second.Admit({{CofeCup, 1}});
        // Counted after her pick-up, so a cup put back would raise the number. It is read afresh
        // on each pass, since the counter is not restocked between them.
        const std::size_t onCounter = coffee->GetComponent<Dispenser>()->items.size();
        Play(15);
        // A kind the guest did not order reads as -1, which tells it apart from one ordered but
        // not yet given.
        EXPECT_EQ(second.Given(CofeCup), otherWants ? 1 : -1) << otherWants;
        EXPECT_TRUE(waitress.m_MedicineHolder->empty()) << otherWants;
        EXPECT_EQ(coffee->GetComponent<Dispenser>()->items.size(), onCounter) << otherWants;
        // Both orders are withdrawn and this waitress switched off, because the next pass admits
        // new orders and hires another.
        first.Discharge();
        second.Discharge();
        waitress.gameObject().SetActive(false);
    }
}

TEST_F(WaitressTest, RushHourDoesNotHurryHer) {
    AiWaitressWorkerController& waitress = Hire();
    // Lets her first frames pass, so that the speed compared is the one she really walks at.
    Play(0.1);
    const float speed = waitress.GetComponent<NavAgent>()->speed;
    waitress.EnableBuff();
    EXPECT_EQ(waitress.GetComponent<NavAgent>()->speed, speed);
}

}  // namespace
}  // namespace velmora
