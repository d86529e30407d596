#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace velmora {

class MeshRenderer;
class ParticleSystem;
class ProductionMachine;

/// Sits beside a machine model's Animator, and turns the events of its clips into steps of the machine and effects.
/// A subclass lists its events with On() when it is created.
class AnimationRelay : public Component {
protected:
    using Objects = std::vector<Ref<GameObject>>;
    using Effects = std::vector<Ref<ParticleSystem>>;

    void On(const std::string& event, std::function<void()> handler);
    /// The two events by which most clips drive their machine: "CheckIfCanStartMakeMedicine" asks for the work's
    /// start, "SpawnMedicine" has the output holder produce.
    void OnStartAndSpawn(const Required<ProductionMachine>& machine);

    static void Show(const Objects& objects, bool show);
    static void Play(const Effects& effects, bool play);

    // A liquid's level is its material's "_Fill".
    static void SetLevel(MeshRenderer& liquid, float level);
    /// Stops whatever else is changing the liquid, and moves its level.
    static Tween PourTo(MeshRenderer& liquid, float level, float seconds);
    static void SetColors(MeshRenderer& liquid, const Color& surface, const Color& front);
    static void BlendColors(MeshRenderer& liquid, const Color& surface, const Color& front, float seconds);
};

}  // namespace velmora
