#pragma once

/// How much the picture may cost.
namespace velmora::Quality {

struct Settings {
    bool shadowMap;
    /// Per pixel; more than one smooths edges.
    int samples;
};

inline constexpr Settings kLowest{.shadowMap = false, .samples = 1};
inline constexpr Settings kHighest{.shadowMap = true, .samples = 4};
inline constexpr int kLevelCount = 2;

/// 0, the lowest, until set.
int level();
/// Clamped to the levels there are.
void SetLevel(int level);
const Settings& settings();

}  // namespace velmora::Quality
