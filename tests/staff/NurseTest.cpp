/*
 * Checks how nurses claim patients, collect medicines from shelves and special points, and deal
 * with what is left over. Two beds and a pill shelf are shared by the tests, which hire nurses,
 * admit patients with a prescription and then play frames. A claim shows on both sides, as the
 * nurse's claimed() and the bed's coming flag, and the tests check that the two begin and end
 * properly. PillUpgrader stands in for a machine that a nurse must feed before its product can be
 * picked up. Shelf counts, starting from eight, show how many items each course of events cost.
 */
#include <gtest/gtest.h>

#include "staff/Ward.h"

namespace velmora {
namespace {

using namespace ward;
using enum MedicineType;

/// An upgrade machine that turns one pill into an upgraded pill, offered at its output point.
class PillUpgrader : public Component, public IMachine {
public:
    Recipe recipe{{.m_IngridiantType = Pill}};
    Ref<Transform> feedPoint;
    Ref<MedicinePickUpPosition> output;

    // There is no reset here, so a machine with the default recipe wants one pill and then nothing
    // more.
    bool IsNeededIngridiant(MedicineType kind) const override { return kind == Pill && !recipe.front().IsComplete(); }
    bool IsGivingIngridient(MedicineType) const override { return false; }
    void GiveIngridiant(Medicine& item) override {
        ++recipe.front().m_IngridiantSum;
        item.gameObject().SetActive(false);
        // The product is ready at once. It is put into the output's dispenser before the output is
        // activated, so the point never appears empty.
        output->GetComponent<Dispenser>()->items.push_back(Item(Upgraded_Pill, output->transform().position()));
        output->gameObject().SetActive(true);
    }
    const Recipe* ReturnIngridientList() override { return &recipe; }
    Transform& ReturnAiMovePosition() const override { return *feedPoint; }
    void ActivateRugPlane() override {}
    void DiActivateRugPlane() override {}
};

/// Two beds and a full pill shelf of eight places.
class NurseTest : public testing::Test {
protected:
    NurseTest() { hospital::BuildFloor(); }

    AiNurseWorkerController& Hire(const Vec3& at, const std::vector<MedicineStackHolder*>& shelves) {
        AiNurseWorkerController& nurse = Nurse(at, {&left, &right}, shelves);
        // Upgraded after the nurse has her beds and shelves.
        nurse.Upgrade();
        return nurse;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
    Bedside& left = Bed({-4, 0, 4});
    Bedside& right = Bed({4, 0, 4});
    // A pointer rather than a reference like the beds, because one test destroys the shelf and
    // puts a new one in its place.
    MedicineStackHolder* pills = &Shelf(Pill, {0, 0, -4}, 8, 8);
};

TEST_F(NurseTest, APrescriptionComesInRoundsOfTheCarryCapacityAndTheClaimEndsWithIt) {
    struct Case {
        int capacity;
        int needed;
    };
    // Three slots for five pills means rounds of 3 and 2, three slots for two pills a single
    // round, and one slot for two pills two rounds.
    for (const Case& c : {Case{3, 5}, Case{3, 2}, Case{1, 2}}) {
        AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
        nurse.m_MedicineHolder->SetMaxMedicineCapacity(c.capacity);
        Play(0.6);
        left.Admit({{Pill, c.needed}});
        // Two frames are enough for a claim but not for a delivery, so the claim is seen while it
        // is still open.
        Play(2 * kFrame);
        EXPECT_EQ(nurse.claimed(), &left);
        EXPECT_TRUE(left.coming);
        Play(30);
        EXPECT_EQ(left.Given(Pill), c.needed) << c.capacity << " slots, " << c.needed << " needed";
        EXPECT_EQ(left.received.size(), static_cast<std::size_t>(c.needed));
        // The shelf ends at 8 - 5 = 3 in the first case and at 8 - 2 = 6 in the other two, so no
        // pill is taken in excess or lost.
        EXPECT_EQ(pills->count(), 8 - c.needed);
        EXPECT_FALSE(left.coming) << "the claim is not leaked";
        EXPECT_TRUE(nurse.m_MedicineHolder->empty());
        left.Discharge();
        // The bed is kept for the next case, so its list is emptied by hand; the shelf is replaced
        // to have eight pills again.
        left.received.clear();
        Destroy(nurse.gameObject());
        Destroy(pills->gameObject());
        pills = &Shelf(Pill, {0, 0, -4}, 8, 8);
    }
}

TEST_F(NurseTest, TwoNursesTakeTwoSpotsAndASpotWithoutAStockedShelfIsLeftAlone) {
    AiNurseWorkerController& first = Hire({0, 0, 0}, {pills});
    AiNurseWorkerController& second = Hire({1, 0, 0}, {pills});
    Play(0.6);
    // Neither line can be served from a shelf: syrup is stocked nowhere, and the pill line asks
    // for none. The first nurse must therefore pass over this bed, although it is first in her
    // list.
    left.Admit({{Syrup, 1}, {Pill, 0}});
    right.Admit({{Pill, 2}});
    Play(2 * kFrame);
    EXPECT_EQ(first.claimed(), &right);
    EXPECT_EQ(second.claimed(), nullptr);
    EXPECT_FALSE(left.coming);

    // The new prescription can be served, and the nurse without a claim takes it while the other
    // keeps hers.
    left.Admit({{Pill, 1}});
    Play(2 * kFrame);
    EXPECT_EQ(second.claimed(), &left);
    Play(20);
    EXPECT_EQ(left.Given(Pill), 1);
    EXPECT_EQ(right.Given(Pill), 2);
    // One pill for the left bed and two for the right: 8 - 3 = 5.
    EXPECT_EQ(pills->count(), 5);
}

TEST_F(NurseTest, AMissingOrEmptyShelfIsPassedOver) {
    MedicineStackHolder& gone = Shelf(Pill, {0, 0, -6}, 4, 4);
    MedicineStackHolder& empty = Shelf(Pill, {-2, 0, -4}, 4, 0);
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {&gone, &empty, pills});
    // Destroyed after hiring, so the nurse's list still has an entry for a shelf that no longer
    // exists. Both it and the empty one come before the stocked shelf.
    Destroy(gone.gameObject());
    Play(0.6);
    left.Admit({{Pill, 2}});
    Play(20);
    EXPECT_EQ(left.Given(Pill), 2);
    EXPECT_EQ(pills->count(), 6);
    EXPECT_TRUE(nurse.m_MedicineHolder->empty());
}

TEST_F(NurseTest, ShelfItemsAndSpecialPointItemsEachComeFromTheirOwnSource) {
    MedicinePickUpPosition& point = SpecialPoint(Upgraded_Pill, {6, 0, 0}, 2);
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
    // Five slots leave room for all three items, so capacity does not force the two sources apart.
    nurse.m_MedicineHolder->SetMaxMedicineCapacity(5);
    nurse.m_SpetcialMedicinePickUpPositions = {point};
    Play(0.6);
    left.Admit({{Pill, 1}, {Upgraded_Pill, 2}});
    Play(30);
    EXPECT_EQ(left.Given(Pill), 1);
    EXPECT_EQ(left.Given(Upgraded_Pill), 2);
    EXPECT_EQ(pills->count(), 7) << "no pill fetched for the upgraded line";
    // The point held two and both were delivered, so there is nothing left to pick up.
    EXPECT_EQ(point.MedicinePickUp(), nullptr);
}

TEST_F(NurseTest, ItemsOfAPatientWhoLeftGoToAnotherPatientAndTheRestBackOnTheShelf) {
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
    Play(0.6);
    left.Admit({{Pill, 3}});
    // Waits until the whole load is in her hands, so that the patient leaves after the collecting
    // and before the delivery.
    for (int frame = 0; frame < 1200 && nurse.m_MedicineHolder->ReturnIntCount() < 3; ++frame) Play(kFrame);
    ASSERT_EQ(nurse.m_MedicineHolder->ReturnIntCount(), 3);
    left.Discharge();
    right.Admit({{Pill, 1}});
    Play(20);
    EXPECT_EQ(right.Given(Pill), 1);
    EXPECT_FALSE(right.coming) << "a patient reached on the way is served without a claim";
    // Three pills were taken, one went to the other patient and two came back: 8 - 3 + 2 = 7.
    EXPECT_EQ(pills->count(), 7);
    EXPECT_TRUE(nurse.m_MedicineHolder->empty());
}

TEST_F(NurseTest, ReleasingLeavesAClaimThatANewPatientsSpotHasGivenToSomeoneElse) {
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
    Play(0.6);
    left.Admit({{Pill, 1}});
    Play(2 * kFrame);
    ASSERT_EQ(nurse.claimed(), &left);
    // Admitted anew and claimed by someone else with no frame in between. The nurse still works
    // from her earlier claim and must not clear the flag when she lets go.
    left.Admit({{Pill, 1}});
    left.NurseComing(true);
    Play(20);
    EXPECT_TRUE(left.coming) << "the other carrier's claim stands";
    EXPECT_EQ(nurse.claimed(), nullptr);
}

TEST_F(NurseTest, AnUpgradedMedicineNowhereToBeHadIsMadeByFeedingItsMachineFromTheShelf) {
    MedicinePickUpPosition& point = SpecialPoint(Upgraded_Pill, {6, 0, 0}, 0);
    // The output starts both empty and inactive; the machine activates it when it has made
    // something.
    point.gameObject().SetActive(false);
    GameObject& object = GameObject::Create("Upgrader");
    object.SetPosition({6, 0, -3});
    auto& machine = object.AddComponent<PillUpgrader>();
    machine.feedPoint = object.AddChild("Worker", {0, 0, 1});
    machine.output = point;
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
    nurse.m_SpetcialMedicinePickUpPositions = {point};
    nurse.m_MachineList = {object};
    Play(0.6);
    left.Admit({{Upgraded_Pill, 1}});
    Play(2 * kFrame);
    EXPECT_EQ(nurse.claimed(), nullptr) << "no stocked shelf of the line's own kind";

    // A pill line with nothing needed gives no reason to claim either, so the nurse stays free
    // until one pill is really asked for.
    left.Admit({{Pill, 0}, {Upgraded_Pill, 1}});
    Play(2 * kFrame);
    EXPECT_EQ(nurse.claimed(), nullptr);
    left.Admit({{Pill, 1}, {Upgraded_Pill, 1}});
    Play(30);
    EXPECT_EQ(machine.recipe.front().m_IngridiantSum, 1);
    // Two of the eight pills are used. The second one comes back from the machine as the upgraded
    // pill.
    EXPECT_EQ(pills->count(), 6) << "one pill for the patient, one for the machine";
    EXPECT_EQ(left.Given(Pill), 1);
    EXPECT_EQ(left.Given(Upgraded_Pill), 1);
    EXPECT_FALSE(left.coming);
    EXPECT_TRUE(nurse.m_MedicineHolder->empty());
}

TEST_F(NurseTest, AMachineWhoseNextIngredientNoShelfHoldsIsSkipped) {
    MedicinePickUpPosition& point = SpecialPoint(Upgraded_Pill, {6, 0, 0}, 0);
    point.gameObject().SetActive(false);
    // Both machines built with this share one output point, so a product from either would be
    // found in the same place.
    const auto upgrader = [&point](const char* name, const Vec3& at) -> PillUpgrader& {
        GameObject& object = GameObject::Create(name);
        object.SetPosition(at);
        auto& machine = object.AddComponent<PillUpgrader>();
        machine.feedPoint = object.AddChild("Worker", {0, 0, 1});
        machine.output = point;
        return machine;
    };
    // It wants a syringe before its pill, and no shelf holds syringes.
    PillUpgrader& wanting = upgrader("Syringe first", {-6, 0, -3});
    // IsNeededIngridiant still says yes to a pill under this recipe, because the first entry is
    // incomplete. That the syringe has to come first can only be learnt from the ingredient list.
    wanting.recipe = {{.m_IngridiantType = Syringe}, {.m_IngridiantType = Pill}};
    AiNurseWorkerController& nurse = Hire({0, 0, 0}, {pills});
    nurse.m_SpetcialMedicinePickUpPositions = {point};
    nurse.m_MachineList = {wanting.gameObject()};
    Play(0.6);
    left.Admit({{Pill, 1}, {Upgraded_Pill, 1}});
    Play(20);
    EXPECT_EQ(left.Given(Pill), 1);
    // The pill line was deliverable and justified the claim; once it is filled, the upgraded line
    // alone must not hold her.
    EXPECT_EQ(nurse.claimed(), nullptr) << "with nothing left she can fetch, she lets the patient go";
    EXPECT_EQ(nurse.state(), AiNurseWorkerController::AiNurseStates::FindDiagnozeZone);

    // A machine that can be fed, after the one that cannot, makes the upgraded pill.
    PillUpgrader& machine = upgrader("Upgrader", {6, 0, -3});
    // Appended behind the machine that cannot be fed, so she has to get past that one to reach it.
    nurse.m_MachineList.emplace_back(machine.gameObject());
    left.Admit({{Pill, 1}, {Upgraded_Pill, 1}});
    Play(30);
    // The first machine got nothing, and the pill went into the second, whose single entry then
    // stands at 1.
    EXPECT_EQ(wanting.recipe.front().m_IngridiantSum, 0);
    EXPECT_EQ(machine.recipe.front().m_IngridiantSum, 1);
    EXPECT_EQ(left.Given(Upgraded_Pill), 1);
    EXPECT_FALSE(left.coming);
}

}  // namespace
}  // namespace velmora
