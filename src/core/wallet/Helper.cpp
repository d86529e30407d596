/*
 * Turns an amount of money into short text with at most one decimal and a K, M or B suffix.
 */
#include "core/wallet/Helper.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>

namespace velmora::Helper {

std::string FormatNumber(int value) {
    if (value <= 0) return "0";
    constexpr std::array kUnits{"", "K", "M", "B"};
    std::size_t unit = 0;
    std::int64_t scale = 1;
    for (; value / scale >= 1000; scale *= 1000) ++unit;

    // In integers, so that a half always rounds up: 1250 is "1.3K".
    const std::int64_t hundredths = std::int64_t{value} * 100 / scale;
    const std::int64_t tenths = (hundredths + 5) / 10;
    // A zero decimal is dropped: 2000 gives 20 tenths and reads "2K".
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, kUnits[unit]);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, kUnits[unit]);
}

}  // namespace velmora::Helper
