/*
 * Keeps the chosen level per run and looks its settings up in a table; SetLevel() clamps the
 * level, so the lookup needs no range check.
 */
#include "engine/graphics/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"

namespace velmora::Quality {
namespace {

constexpr std::array<Settings, kLevelCount> kLevels{kLowest, kHighest};

struct Choice {
    int level = 0;
};

}  // namespace

int level() {
    return PerRun<Choice>().level;
}

void SetLevel(int level) {
    PerRun<Choice>().level = std::clamp(level, 0, kLevelCount - 1);
}

const Settings& settings() {
    return kLevels[level()];
}

}  // namespace velmora::Quality
