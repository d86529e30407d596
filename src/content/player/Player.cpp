#include "content/player/Player.h"

#include "content/characters/Character.h"
#include "content/floor/Floor.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "production/Tags.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora::content {
namespace {

/// Down at about 50 degrees through a narrow lens, far enough back that the player is a tenth of the screen's height.
constexpr float kCameraPitch = 50;
constexpr float kCameraDistance = 30;
constexpr float kFieldOfView = 28;

constexpr float kPlayerRadius = 0.3f;
constexpr float kPlayerHeight = 1.7f;

CameraHolder& AddCameraRig(GameObject& parent, const Vec3& at) {
    GameObject& rig = parent.AddChild("CameraHolder", at);
    const Vec3 back = Euler({kCameraPitch, 0, 0}) * (kForward * -kCameraDistance);
    GameObject& lens = rig.AddChild("Main Camera", back);
    lens.SetLocalRotation(LookRotation(-back));
    auto& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = kFieldOfView;
    auto& holder = rig.AddComponent<CameraHolder>();
    holder.m_Camera = camera;
    return holder;
}

}  // namespace

Fixture Player() {
    return [](Site& site) {
        GameObject& player = site.body;
        player.SetName("Player");
        player.SetTag(tags::kPlayer);
        player.AddComponent<CapsuleCollider>(kPlayerRadius, kPlayerHeight, kUp * (kPlayerHeight / 2)).visitor = true;

        auto& agent = player.AddComponent<NavAgent>();
        agent.radius = kPlayerRadius;
        const Character character = AddCharacter(player, PlayerLook());

        auto& mover = player.AddComponent<Mover>();
        mover.m_NavMeshAgent = agent;
        mover.m_Animator = character.animator;

        auto& stack = player.AddChild("MedicineHolder", kCarryPoint).AddComponent<MedicineHolder>();
        stack.m_IsPlayer = true;
        stack.m_Animator = character.animator;
        stack.m_DefaultAnimator = Animations({});
        stack.m_CarryMedicineAnimator = Animations({.arms = Arms::Carry});
        stack.m_RootObject = player;

        auto& controller = player.AddComponent<PlayerController>();
        controller.m_MedicineHolder = stack;
        controller.m_Mover = mover;
        controller.m_NavMeshAgent = agent;
        controller.m_Animator = character.animator;
        controller.m_MeshObject = character.body;
        controller.m_DefaultAnim = stack.m_DefaultAnimator;
        controller.m_MedicineHoldAnim = stack.m_CarryMedicineAnimator;
        controller.m_PuchMedicalStretcherAnim = Animations({.arms = Arms::Push});
        controller.m_CameraHolder = AddCameraRig(site.floor.root(), player.position());
        character.animator.SetOverrides(controller.m_DefaultAnim);
    };
}

}  // namespace velmora::content
