/*
 * Implements a seedable generator whose whole state is one 64-bit counter, scrambled anew for each
 * draw. The functions in Random forward to a single shared stream, so every call to them shifts
 * the numbers that later callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace velmora {

std::uint64_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    constexpr int kMantissaBits = 24;
    // The top 24 bits fit a float exactly, so the quotient cannot round up to 1.
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int RandomStream::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Draws points in the enclosing cube until one falls inside the sphere, so the number of draws
// varies.
Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace Random {

void Seed(std::uint64_t seed) {
    PerRun<RandomStream>() = RandomStream(seed);
}

float Value() {
    return PerRun<RandomStream>().Value();
}

float Range(float min, float max) {
    return PerRun<RandomStream>().Range(min, max);
}

int Range(int min, int end) {
    return PerRun<RandomStream>().Range(min, end);
}

Vec3 InsideUnitSphere() {
    return PerRun<RandomStream>().InsideUnitSphere();
}

}  // namespace Random
}  // namespace velmora
