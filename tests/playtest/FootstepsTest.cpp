/*
 * Counts the dust particles at each of the player's feet as short runs end, first after walks and
 * then after standing still. The counts add up over the walks, so one walk that ends between puffs
 * does not fail the test.
 */
#include "Runs.h"
#include "engine/core/World.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/cosmetic/RunParticals.h"

namespace velmora::playtest {
namespace {

TEST(Footsteps, ThePlayerRaisesDustFromBothFeetWhileWalkingAndNoneStandingStill) {
    const TempFolder folder;
    PlayOn(folder, "wait 1\n", kClock, std::nullopt);
    std::size_t left = 0;
    std::size_t right = 0;
    const auto dust = [&left, &right] {
        const RunParticals* feet = FindObject<RunParticals>();
        left += feet->m_LeftFoot->particleCount();
        right += feet->m_RightFoot->particleCount();
    };
    // A puff is short-lived, so walks of several lengths are looked at as they end.
    for (const char* walk : {"0.8", "1.1", "1.4", "1.7", "2.0", "2.3"}) {
        PlayOn(folder, fmt::format("stick 1 0 {}\nkill\n", walk), kClock, std::nullopt, nullptr, dust);
    }
    EXPECT_GT(left, 0U);
    EXPECT_GT(right, 0U);
    // The look adds to these counts, so the walks' dust must be cleared before the standing run is
    // measured.
    left = right = 0;
    PlayOn(folder, "wait 2\nkill\n", kClock, std::nullopt, nullptr, dust);
    EXPECT_EQ(left + right, 0U);
}

}  // namespace
}  // namespace velmora::playtest
