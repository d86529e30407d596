#pragma once

#include <string>

namespace velmora::Helper {

/// Short money text: "999", "1.5K", "1.2M".
std::string FormatNumber(int value);

/// Maps `value` linearly from one range onto another.
constexpr float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

}  // namespace velmora::Helper
