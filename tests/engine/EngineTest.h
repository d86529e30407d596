#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Gameplay.h"

namespace velmora {

/// A running engine, and a trace for tests of what happens in which order.
class EngineTest : public testing::Test {
protected:
    using Trace = std::vector<std::string>;

    static constexpr double kFrame = 1.0 / 60;

    void Frames(int count) {
        while (count-- > 0) engine.Step(kFrame);
    }
    void Play(double seconds) { Frames(static_cast<int>(std::round(seconds / kFrame))); }

    auto Note(std::string line) {
        return [this, line = std::move(line)] { trace.push_back(line); };
    }
    /// What was noted since the last look.
    Trace Seen() { return std::exchange(trace, {}); }

    Trace trace;
    Engine engine;
};

}  // namespace velmora
