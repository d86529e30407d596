#include "NothingLost.h"

namespace velmora::playtest {
namespace {

using testing::IsEmpty;

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, RandomSticksAndTapsBreakNothingAndAutoplayGoesOnAfterThem) {
    const int floor = GetParam();
    const TempFolder folder;
    PrepareFloor(folder, floor);
    const double seconds = LongForm() ? 3600 : 90;
    const Json fumbled = PlayOn(folder, fmt::format("random {}\nreport\n", seconds)).back();
    // The hand may have ridden to a finished floor; elsewhere a step more is bought, past whatever it left open.
    const int done = fumbled["steps_done"];
    const bool finished = done == fumbled["steps_total"];
    const Json after =
        PlayOn(folder, finished ? "autoplay minutes 1\nreport\n" : fmt::format("autoplay steps {}\nreport\n", done + 1))
            .back();
    if (!finished) {
        EXPECT_GT(after["steps_done"], done);
    }
    EXPECT_THAT(LoggedErrors(folder), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachFloor, RandomInput, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace velmora::playtest
