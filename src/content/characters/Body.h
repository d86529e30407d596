#pragma once

#include <array>

#include "content/characters/Look.h"
#include "engine/graphics/Mesh.h"

namespace velmora::content {

/// The rigid parts of a character, in the order of its renderer's bones. Parents come first.
enum class Bone { Shadow, Hips, Chest, Head, LeftArm, RightArm, LeftLeg, RightLeg };

struct Joint {
    Bone bone;
    /// Where the bone is, below the animated body.
    const char* path;
    Vec3 restPosition;
};

inline constexpr float kHipHeight = 0.46f;
inline constexpr float kArmLength = 0.38f;
inline constexpr std::array<Joint, 8> kSkeleton{{
    {Bone::Shadow, "Shadow", {0, 0, 0}},
    {Bone::Hips, "Hips", {0, kHipHeight, 0}},
    {Bone::Chest, "Hips/Chest", {0, 0, 0}},
    {Bone::Head, "Hips/Chest/Head", {0, 0.52f, 0}},
    {Bone::LeftArm, "Hips/Chest/LeftArm", {-0.235f, 0.43f, 0}},
    {Bone::RightArm, "Hips/Chest/RightArm", {0.235f, 0.43f, 0}},
    {Bone::LeftLeg, "Hips/LeftLeg", {-0.11f, 0, 0}},
    {Bone::RightLeg, "Hips/RightLeg", {0.11f, 0, 0}},
}};

/// How much smaller than an adult the whole skeleton is.
constexpr float BodyScale(Age age) {
    return age == Age::Adult ? 1.0f : (age == Age::Child ? 0.66f : 0.36f);
}

/// The whole character as one cached mesh: giving it to a character's renderer changes the look.
MeshPtr CharacterMesh(const Look& look);
/// What the X-ray shows; it fits the same bones.
MeshPtr SkeletonMesh();

}  // namespace velmora::content
