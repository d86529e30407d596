#pragma once

#include <array>
#include <optional>

#include "content/characters/Look.h"
#include "engine/graphics/Mesh.h"

namespace velmora::content {

/// The rigid parts of a character, in the order of its renderer's bones. Parents come first.
enum class Bone { Shadow, Hips, Chest, Head, LeftArm, RightArm, LeftLeg, RightLeg };

struct Joint {
    const char* name;
    /// None for a joint directly below the body.
    std::optional<Bone> parent;
    Vec3 restPosition;
};

inline constexpr float kHipHeight = 0.46f;
inline constexpr float kArmLength = 0.38f;
inline constexpr std::array<Joint, 8> kSkeleton{{
    {"Shadow", {}, {0, 0, 0}},
    {"Hips", {}, {0, kHipHeight, 0}},
    {"Chest", Bone::Hips, {0, 0, 0}},
    {"Head", Bone::Chest, {0, 0.52f, 0}},
    {"LeftArm", Bone::Chest, {-0.235f, 0.43f, 0}},
    {"RightArm", Bone::Chest, {0.235f, 0.43f, 0}},
    {"LeftLeg", Bone::Hips, {-0.11f, 0, 0}},
    {"RightLeg", Bone::Hips, {0.11f, 0, 0}},
}};

constexpr const char* NameOf(Bone bone) {
    return kSkeleton[static_cast<std::size_t>(bone)].name;
}

/// How much smaller than an adult the whole skeleton is.
constexpr float BodyScale(Age age) {
    return age == Age::Adult ? 1.0f : (age == Age::Child ? 0.66f : 0.36f);
}

/// The whole character as one cached mesh: giving it to a character's renderer changes the look.
MeshPtr CharacterMesh(const Look& look);
/// What the X-ray shows; it fits the same bones.
MeshPtr SkeletonMesh();

}  // namespace velmora::content
