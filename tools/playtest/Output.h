#pragma once

#include <string>
#include <vector>

// The JSON lines that the playtest prints, one object a line.
namespace velmora::playtest {

/// The longest game time between two completed steps, the run's start counting as the first.
class StepWatch {
public:
    void Observe(int stepsDone, double now);
    double longestGap() const { return longestGap_; }

private:
    int stepsDone_ = -1;
    double lastStepAt_ = 0;
    double longestGap_ = 0;
};

/// The state of the running game: the scene, the player, the counts and what is in view.
std::string ReportLine(const StepWatch& steps);

/// Each frame's cost, in milliseconds of wall time, and the busiest frame's drawing.
struct BenchResult {
    std::vector<double> logicMs;
    std::vector<double> drawMs;
    int triangles = 0;
    int drawCalls = 0;
};

std::string BenchLine(const BenchResult& result);

}  // namespace velmora::playtest
