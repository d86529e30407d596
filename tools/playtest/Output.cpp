/*
 * Gathers the game's counts, the scene's state and the frame timings into compact JSON, with the
 * keys in the order written here. StepWatch has to be fed the step count as the run goes on,
 * because the report reads the longest gap from it and cannot work it out later.
 */
#include "playtest/Output.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Queries.h"
#include "playtest/GameFacts.h"
#include "playtest/SceneReading.h"

namespace velmora::playtest {
namespace {

using Json = nlohmann::ordered_json;

/// Millimetres and milliseconds are as fine as a report needs, and keep its numbers short.
constexpr double kDecimals = 1000;
constexpr double kTail = 0.99;

double Rounded(double value) {
    return std::round(value * kDecimals) / kDecimals;
}

Json PlayerPosition() {
    const GameObject* player = PlayerBody();
    if (!player) return nullptr;
    const Vec3 at = player->position();
    return Json::array({Rounded(at.x), Rounded(at.y), Rounded(at.z)});
}

/// The mean and the 99th percentile.
Json Spread(std::vector<double> samples) {
    // An empty list would divide by zero below and make the tail's index wrap around.
    if (samples.empty()) return {{"mean", 0}, {"p99", 0}};
    std::ranges::sort(samples);
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    // The nearest rank, counted from 0: 150 samples give 148.5, rounded up to 149, so index 148.
    // With fewer than 100 samples it is the largest one.
    const auto tail = static_cast<std::size_t>(std::ceil(kTail * samples.size())) - 1;
    return {{"mean", Rounded(mean)}, {"p99", Rounded(samples[tail])}};
}

// Counts agents that are active and enabled, whether or not they are moving.
int WalkingAgents() {
    const std::vector<NavAgent*> agents = FindObjects<NavAgent>();
    return static_cast<int>(std::ranges::count_if(agents, &NavAgent::activeAndEnabled));
}

}  // namespace

void StepWatch::Observe(int stepsDone, double now) {
    // The first call starts the clock without recording a gap. Calls that see 0 steps at 0 s, 1 at
    // 10 s and 2 at 45 s give 35; time after the latest step does not count until another follows.
    if (stepsDone_ < 0 || stepsDone > stepsDone_) {
        if (stepsDone_ >= 0) longestGap_ = std::max(longestGap_, now - lastStepAt_);
        lastStepAt_ = now;
    }
    // Stored even when the count falls, so that after a drop from 12 to 0 the next step is
    // noticed; its gap still runs from the twelfth.
    stepsDone_ = stepsDone;
}

std::string ReportLine(const StepWatch& steps) {
    const Json report{
        {"scene", Scenes::activeName()},
        {"game_seconds", Rounded(Time::now())},
        {"steps_done", StepsDone()},
        {"steps_total", StepsTotal()},
        {"level", Level()},
        {"cash", Cash()},
        {"tickets", Tickets()},
        {"gems", Gems()},
        {"player", PlayerPosition()},
        {"carried", CarriedItems()},
        {"texts", ui::VisibleTexts()},
        {"components", ComponentCounts()},
        {"errors", Log::errorCount()},
        {"longest_gap_seconds", Rounded(steps.longestGap())},
        {"made", ItemsMade()},
        {"healed", PatientsHealed()},
    };
    return report.dump();
}

std::string BenchLine(const BenchResult& result) {
    const Json bench{
        {"logic_ms", Spread(result.logicMs)}, {"draw_ms", Spread(result.drawMs)}, {"triangles", result.triangles},
        {"draw_calls", result.drawCalls},     {"agents", WalkingAgents()},
    };
    return bench.dump();
}

}  // namespace velmora::playtest
