#pragma once

#include "content/characters/Animations.h"
#include "content/characters/Body.h"
#include "content/characters/Looks.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora::content {

/// Where a carried stack rests on the outstretched arms, and where a pushed handle is, from a character's feet.
inline constexpr Vec3 kCarryPoint{0, 0.84f, 0.56f};
inline constexpr Vec3 kPushPoint{0, 0.85f, 0.48f};

/// Hand-held things that the clips are made for.
enum class Tool { Mop, Broom, Clipboard, Pen, Scalpel, Dumbbell, Brush, Cup };

/// A rigged body. The renderer and the animator are both on `body`, which is where event relays go too.
struct Character {
    GameObject& body;
    MeshRenderer& renderer;
    Animator& animator;

    GameObject& bone(Bone which) const { return *body.FindChild(NameOf(which)); }
    /// Puts a mesh in the hand of an arm, which hangs along -Y. It starts hidden.
    GameObject& Hold(std::string name, MeshPtr mesh, Bone arm = Bone::RightArm) const;
    GameObject& Hold(Tool tool) const;
};

/// Adds a body that stands on `root`, facing +Z, and runs `CharacterController()`.
Character AddCharacter(GameObject& root, const Look& look);

}  // namespace velmora::content
