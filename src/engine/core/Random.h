#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace velmora {

/// A small generator that gives the same numbers on every platform. Decoration and effects use one of their own, so
/// that what is drawn or heard never changes what happens.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// In [min, end); `min` when that is empty.
    int Range(int min, int end);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The randomness of the game's rules, seeded with the engine.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int end);
Vec3 InsideUnitSphere();

/// Throws when there is nothing to pick.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
        std::swap(list[left - 1], list[Range(0, left)]);
    }
}

}  // namespace Random
}  // namespace velmora
