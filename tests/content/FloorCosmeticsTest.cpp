/*
 * Plays the loaded ground floor and measures its moving ornaments: the rise and turn of a boost on
 * offer, and the hand of each timer icon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/LoadedGroundFloor.h"
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"
#include "engine/core/World.h"
#include "presentation/cosmetic/Motions.h"

namespace velmora::content {
namespace {

void ShowWithParents(GameObject& object) {
    // The parents are switched on too, since an object under a switched-off parent stays inactive
    // in the hierarchy.
    for (GameObject* up = &object; up; up = up->parent()) up->SetActive(true);
}

using FloorCosmeticsTest = LoadedGroundFloor;

TEST_F(FloorCosmeticsTest, ABoostOnOfferHoversAndTurnsOverItsRing) {
    const std::vector<SpetcialUpgradeObject*> spots = FindAllObjects<SpetcialUpgradeObject>();
    ASSERT_FALSE(spots.empty());
    GameObject& pickUp = *spots.front()->m_SpetcialUpgradeObject;
    ShowWithParents(pickUp);
    GameObject* hover = pickUp.FindChild("Hover");
    ASSERT_TRUE(hover && hover->FindChild("Boost"));
    const Transform& boost = *hover->FindChild("Boost");

    const Quat before = boost.rotation();
    std::vector<float> heights;
    // Eight samples a quarter of a second apart span 2 s; the test uses their spread, so it does
    // not matter at which height the bob starts.
    for (int sample = 0; sample < 8; ++sample) {
        Play(0.25);
        heights.push_back(boost.position().y);
    }
    EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 0.1f) << "it bobs";
    EXPECT_GT(Angle(before, boost.rotation()), 10) << "it turns";
}

TEST_F(FloorCosmeticsTest, EveryTimerIconTicksItsHandRoundWhenShown) {
    const std::vector<TimerRotationHelper*> timers = FindAllObjects<TimerRotationHelper>();
    ASSERT_FALSE(timers.empty());
    // All are shown before any time is played, so the same 1.2 s applies to each hand.
    for (TimerRotationHelper* timer : timers) ShowWithParents(timer->gameObject());
    Play(1.2);
    for (TimerRotationHelper* timer : timers) {
        EXPECT_NEAR(Angle(kNoRotation, timer->clockArrow->localRotation()), 90, 1) << timer->gameObject().name();
    }
}

}  // namespace
}  // namespace velmora::content
