/*
 * Plays a cleaner's rounds frame by frame: dirty beds first, then paper for the toilets, then
 * leftover rolls to the bin. Each test sets up its beds and stock, marks the toilets as empty
 * where it needs them, and hires the cleaner last, since hiring passes on the list of toilets as
 * it stands. Claims on beds and toilets are checked too, because one that is never given up would
 * keep other workers and later rounds away.
 */
#include <gtest/gtest.h>

#include "patients/amenities/Trash.h"
#include "staff/Ward.h"

namespace velmora {
namespace {

using namespace ward;
using State = AiCleanerController::AiCleanerStates;

/// Four toilets in a row that have run out, a paper dispenser, and one cleaner at home between them.
class CleanerTest : public testing::Test {
protected:
    CleanerTest() {
        hospital::BuildFloor();
        GameObject::Create("Dirty beds").AddComponent<CleaningSpotManager>();
        for (const float x : {-6.0f, -3.0f, 3.0f, 6.0f}) toilets.push_back(&Cubicle({x, 0, 6}));
    }

    // The toilets are passed on in list order, which is the order the rounds are checked against.
    // A test that shortens the list must do so before this call.
    AiCleanerController& Hire(MedicinePickUpPosition& paper, const Vec3& at = {0, 0, 0}) {
        auto& cleaner = Hand<AiCleanerController>("Worker", at);
        cleaner.m_ToiletPaperPickUpPosition = paper;
        for (Toilet* toilet : toilets) cleaner.m_Toilets.emplace_back(*toilet);
        cleaner.Upgrade();
        return cleaner;
    }
    void RunOut() {
        for (Toilet* toilet : toilets) toilet->NeedToiletPaperActivation();
    }
    // Counts the toilets that do not want paper, so it measures the cleaner's work only after
    // RunOut().
    int Refilled() const {
        return static_cast<int>(std::ranges::count_if(toilets, [](Toilet* t) { return !t->IsNeededToiletPaper(); }));
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
    std::vector<Toilet*> toilets;
};

TEST_F(CleanerTest, ADirtyBedComesFirstAndThenTheToiletsThreeARoundInTheirOrder) {
    CleaningBed& bed = DirtyBed({0, 0, -5}, 1);
    RunOut();
    MedicinePickUpPosition& paper = SpecialPoint(MedicineType::Toilet_Paper, {-2, 0, 2}, 10);
    AiCleanerController& cleaner = Hire(paper);
    Play(0.1);
    EXPECT_EQ(cleaner.state(), State::GoClean);
    EXPECT_TRUE(bed.IsAICleaning());
    // No toilet may be claimed while the cleaner is still busy with the bed.
    EXPECT_TRUE(std::ranges::none_of(toilets, [](Toilet* t) { return t->IsClaimed(); }));

    // Stops on the very frame the round is chosen, so that the selection is checked before serving
    // can change it.
    for (double time = 0; time < 15 && cleaner.selected().empty(); time += kFrame) engine.Step(kFrame);
    // A finished bed may already be switched off, so either sign is accepted.
    EXPECT_TRUE(bed.IsBedClean() || !bed.gameObject().activeSelf()) << "the bed is mopped before any toilet";
    ASSERT_EQ(cleaner.selected().size(), 3u);
    for (std::size_t place = 0; place < 3; ++place) EXPECT_EQ(cleaner.selected()[place].get(), toilets[place]);
    EXPECT_FALSE(toilets[3]->IsClaimed());

    Play(40);
    EXPECT_EQ(Refilled(), 4) << "the fourth is served on the next round";
}

TEST_F(CleanerTest, ATooShortRoundLeavesTheToiletsItCouldNotServeForTheNextOne) {
    // This shortens the test's list only. The fourth cubicle stays in the scene, but it is not
    // marked empty, given to the cleaner or counted.
    toilets.resize(3);
    RunOut();
    // Two rolls for three toilets, so the round has to end with one unserved.
    MedicinePickUpPosition& paper = SpecialPoint(MedicineType::Toilet_Paper, {-2, 0, 2}, 2);
    AiCleanerController& cleaner = Hire(paper);
    Play(30);
    EXPECT_EQ(Refilled(), 2);

    // A refilled dispenser: the third toilet was not left claimed by the round that ran short.
    paper.GetComponent<Dispenser>()->items.push_back(Item(MedicineType::Toilet_Paper, {-2, 0, 2}));
    Play(30);
    EXPECT_EQ(Refilled(), 3);
    EXPECT_TRUE(std::ranges::none_of(toilets, [](Toilet* t) { return t->IsClaimed(); }));
    EXPECT_EQ(cleaner.state(), State::FindCleaningSpot);
}

TEST_F(CleanerTest, ARollThePlayerBeatTheCleanerToGoesToTheNextToiletAndSpareRollsToTheBin) {
    toilets.resize(2);
    RunOut();
    MedicinePickUpPosition& paper = SpecialPoint(MedicineType::Toilet_Paper, {-2, 0, 2}, 6);
    GameObject& bin = GameObject::Create("Bin");
    bin.SetPosition({4, 0, -2});
    auto& trash = bin.AddComponent<Trash>();
    trash.m_IntoTrashMovingPoint = bin.AddChild("Mouth", {0, 1, 0});
    trash.m_AiMovePosition = bin.AddChild("Worker", {0, 0, -1});
    trash.m_RugPlane = bin.AddChild("Pad").AddComponent<RugPlane>();
    AiCleanerController& cleaner = Hire(paper);
    cleaner.m_TrashBox = trash;

    // Waits until the cleaner is on the way to the toilets with the rolls already in hand.
    for (double time = 0; time < 10 && cleaner.state() != State::MoveToPutToiletPaper; time += kFrame) {
        engine.Step(kFrame);
    }
    ASSERT_EQ(cleaner.state(), State::MoveToPutToiletPaper);
    // This fills a toilet the cleaner is already carrying a roll for, which leaves one roll over
    // at the end of the round.
    toilets[0]->GiveToiletPaper(Item(MedicineType::Toilet_Paper, {-6, 0, 6}));
    Object listener;
    std::vector<std::string> logged;
    // Subscribed only now, so the count below covers just the lines logged after the player's
    // help. The whole line has to match.
    Log::OnMessage().Subscribe(listener, [&logged](LogLevel, const std::string& line) { logged.push_back(line); });
    Play(30);
    EXPECT_EQ(std::ranges::count(logged, "Works"), 1) << "said once, on passing the toilet the player served";
    EXPECT_EQ(Refilled(), 2);
    EXPECT_TRUE(cleaner.m_MedicineHolder->empty()) << "what nobody needs goes in the bin";
    EXPECT_EQ(cleaner.state(), State::FindCleaningSpot);
}

TEST_F(CleanerTest, ACleanerThatStopsGivesUpItsBedToAnother) {
    CleaningBed& bed = DirtyBed({0, 0, -5}, 1);
    // With no paper in stock, the bed is the only work there is.
    MedicinePickUpPosition& paper = SpecialPoint(MedicineType::Toilet_Paper, {-2, 0, 2}, 0);
    AiCleanerController& first = Hire(paper, {0, 0, 8});
    Play(0.1);
    // A tenth of a second is enough to claim the bed but not to reach it: the cleaner starts at z
    // 8 and the bed lies at z -5, thirteen units away.
    ASSERT_EQ(first.bed(), &bed);
    first.StopAction();
    EXPECT_FALSE(bed.IsAICleaning());

    AiCleanerController& second = Hire(paper, {0, 0, 0});
    Play(10);
    EXPECT_FALSE(bed.gameObject().activeSelf()) << "the second cleaner took the bed over";
    EXPECT_EQ(second.state(), State::FindCleaningSpot);
}

TEST_F(CleanerTest, ACleanSpeedUpgradeReplacesTheSpeedAndShortensTheMopping) {
    // With no toilets on the list, nothing can draw the cleaner away from the bed.
    toilets.clear();
    MedicinePickUpPosition& paper = SpecialPoint(MedicineType::Toilet_Paper, {-2, 0, 2}, 0);
    AiCleanerController& cleaner = Hire(paper, {0, 0, -4});
    cleaner.m_CleaningSpeed = 1;
    UpgradeData data;
    data.upgradeType = UpgradeType::INCREASE_CLEAN_SPEED;
    data.initialValue = 2;
    data.upgradeValueStep = 2;
    data.maxLevel = 5;
    // With a starting value of 2 and a step of 2, level 1 is expected to give 2 + 1 × 2 = 4.
    cleaner.UpgradeWorker(data, 1);
    EXPECT_FLOAT_EQ(cleaner.m_CleaningSpeed, 4) << "the value itself, not a factor on the old speed";

    CleaningBed& bed = DirtyBed({0, 0, -5}, 4);
    for (double time = 0; time < 5 && cleaner.state() != State::Clean; time += kFrame) engine.Step(kFrame);
    ASSERT_EQ(cleaner.state(), State::Clean);
    // Four seconds of work at speed 4 take one second, which leaves a tenth to spare. At the old
    // speed of 1 the bed would still be dirty.
    Play(1.1);
    EXPECT_TRUE(bed.IsBedClean() || !bed.gameObject().activeSelf()) << "four seconds of work at speed four";
}

}  // namespace
}  // namespace velmora
