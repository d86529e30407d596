/*
 * Wears out and refills a row of toilets over several rounds, checking that each closes when its
 * paper runs out and opens again after a refill. Paying adds a money pile to a cubicle, and
 * UsesOfOneRoll spends one roll and counts the uses. Running out and refilling take effect at
 * once, but reopening needs some played time, so a round ends by playing frames for all toilets
 * together.
 */
#include <gtest/gtest.h>

#include "core/money/ClientPayMoney.h"
#include "staff/Ward.h"

namespace velmora {
namespace {

using namespace ward;

class ToiletTest : public testing::Test {
protected:
    ToiletTest() { hospital::BuildFloor(); }

    Toilet& Paying(const Vec3& at) {
        Toilet& toilet = Cubicle(at);
        auto& pile = toilet.gameObject().AddComponent<ClientPayMoney>();
        pile.m_MoneySpawnPosition = toilet.gameObject().AddChild("Pile");
        toilet.m_ClientPayMoney = pile;
        return toilet;
    }
    /// Uses the toilet until it runs out of paper; the uses that took.
    static int UsesOfOneRoll(Toilet& toilet) {
        int uses = 0;
        // Ten uses are far more than a roll allows, so a toilet that never runs out ends the loop
        // and fails the check on the count.
        while (!toilet.IsNeededToiletPaper() && uses < 10) {
            toilet.IncreaseUsingCount();
            ++uses;
        }
        return uses;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
};

TEST_F(ToiletTest, ARollLastsThreeOrFourUsesAndARefillOpensTheToiletAgain) {
    std::vector<Toilet*> toilets;
    toilets.reserve(12);
    // Places the toilets 2 units apart, from x = -12 to x = 10.
    for (int place = 0; place < 12; ++place) toilets.push_back(&Paying({2.0f * static_cast<float>(place) - 12, 0, 0}));
    Play(kFrame);
    // The length of a roll varies between 3 and 4 uses, so 12 toilets over 3 rounds try 36 rolls.
    // Later rounds also show that a refilled toilet starts counting from zero.
    for (int round = 0; round < 3; ++round) {
        for (Toilet* toilet : toilets) {
            const int uses = UsesOfOneRoll(*toilet);
            EXPECT_TRUE(uses == 3 || uses == 4) << uses << " uses in round " << round;
            EXPECT_TRUE(toilet->m_AiPatientActivitie->IsItemUnusable()) << "closed while the paper is out";
            EXPECT_TRUE(toilet->m_RugPlane->gameObject().activeSelf());
            EXPECT_TRUE(toilet->m_BoxCollider->enabled());
            // Sets the claim first, so that the check after the refill has something to see
            // cleared.
            toilet->IsComingNurse(true);
            toilet->GiveToiletPaper(Item(MedicineType::Toilet_Paper, toilet->transform().position()));
            EXPECT_FALSE(toilet->IsClaimed()) << "the refill ends the claim";
            EXPECT_FALSE(toilet->m_BoxCollider->enabled());
        }
        // The claim and the collider end with the call that hands the paper over, but the toilet
        // opens only once the roll has arrived, and 0.6 s is enough for that.
        Play(0.6);
        for (Toilet* toilet : toilets) {
            EXPECT_FALSE(toilet->m_AiPatientActivitie->IsItemUnusable()) << "open once the roll is in place";
            EXPECT_TRUE(toilet->m_ToiletPaper->activeSelf());
        }
    }
}

}  // namespace
}  // namespace velmora
