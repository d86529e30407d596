#include "content/progression/KeyRoom.h"

#include "content/guidance/Arrows.h"
#include "content/guidance/Rug.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/ActivateLockUP.h"
#include "core/unlock/UnlockRoom.h"
#include "core/unlock/UnlockRoomEventAnim.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kBarrierHeight = 1.1f;
constexpr float kOpenSeconds = 0.8f;
constexpr const char* kOpened = "ActivateUnlock";
/// In front of the door, outside, where the player stands with the key.
constexpr Vec3 kDoorstep{0, 0, -1.2f};
/// How far in front of the door the level it opens at is shown.
constexpr float kLockPopUpDepth = 2.4f;

Model BarrierModel(float width) {
    const float post = width / 2 - 0.1f;
    return Model()
        .RoundBox({0.16f, kBarrierHeight, 0.16f}, 0.04f, kSlate, {-post, kBarrierHeight / 2, 0})
        .RoundBox({0.16f, kBarrierHeight, 0.16f}, 0.04f, kSlate, {post, kBarrierHeight / 2, 0})
        .RoundBox({width - 0.2f, 0.22f, 0.08f}, 0.05f, kYellow, {0, 0.85f, 0})
        .RoundBox({width - 0.2f, 0.22f, 0.08f}, 0.05f, kYellow, {0, 0.45f, 0})
        .RoundBox({0.42f, 0.36f, 0.14f}, 0.06f, kGold, {0, 0.62f, -0.1f})
        .Torus(0.13f, 0.04f, kSteel, {0, 0.86f, -0.1f}, {90, 0, 0})
        .Disc(0.05f, kInk, {0, 0.6f, -0.175f}, {180, 0, 0});
}

ParticleSystem& AddConfettiBurst(GameObject& parent) {
    return AddEffect(parent, "Confetti", kUp,
                     {.shape = Effect::Shape::Sparkle,
                      .colors = {kStar, kCash, kPink, kSky},
                      .burst = 40,
                      .lifetime = {0.6f, 1.2f},
                      .size = {0.2f, 0.35f},
                      .speed = {3, 6},
                      .spread = 60,
                      .gravity = 6,
                      .endScale = 0.3f});
}

}  // namespace

ControllerPtr SinkingLock(Vec3 restAt, float height, float seconds,
                          const std::vector<std::pair<float, std::string>>& events) {
    AnimationClip open("Open", seconds);
    open.Move("Lock", {{0, restAt}, {seconds, restAt - kUp * height, Ease::InBack}});
    for (const auto& [share, event] : events) open.Fire(share * seconds, event);
    return AnimatorController()
        .State("Locked")
        .State("Open", open.Share())
        .Transition("Locked", "Open", {.trigger = "Unlock", .fadeSeconds = 0})
        .Share();
}

Fixture KeyDoor(int level, float width) {
    return [level, width](Site& site) {
        GameObject& lock = AddModel(site.root, "Lock", Cached(BarrierModel, width));
        lock.AddComponent<NavObstacle>(Vec2{width, 0.4f});

        GameObject& holder = site.root.AddChild("Holder");
        GameObject& door = holder.AddChild("Door", kDoorstep);
        door.SetTag("UnlockRoom");
        door.AddComponent<BoxCollider>(Vec3{width, 1, 1.6f}, kUp * 0.5f);
        door.AddComponent<SaveableEntity>(site.saveId());
        auto& room = door.AddComponent<UnlockRoom>();
        room.m_Unlock_Lock = lock;
        room.m_UnlockParticals = AddConfettiBurst(site.root);
        room.m_TutorialArrow = AddArrow(door, {0, 1.4f, 0}).gameObject();
        room.m_RugPlane = AddRug(door, {}, {.size = {width - 0.6f, 1.2f}, .icon = ui::Sprite::Emoji("🔑")});
        room.m_Key = site.root.AddChild("KeyHole", {0, 0.62f, -0.2f});
        door.AddComponent<UnlockableItem>();

        // Until the room is offered, a player at the door is told the level it opens at. The door stays off until
        // then and switches the pop-up off when offered, so the pop-up has an object of its own beside the door.
        GameObject& popUpObject = holder.AddChild("PopUp", kDoorstep);
        popUpObject.SetTag("LockPopUp");
        popUpObject.AddComponent<BoxCollider>(Vec3{width + 1, 1, kLockPopUpDepth}, kUp * 0.5f);
        auto& popUp = popUpObject.AddComponent<ActivateLockUP>();
        popUp.m_LabenEnum = LabelEnum::ShowNeededLevelLabel;
        popUp.m_Level = level;
        popUp.m_PositionLabel = popUpObject;
        room.m_ActivateLockUp = popUp;

        // The barrier sinks into the floor, and the event at its end opens the room.
        auto& animator =
            site.root.AddComponent<Animator>(SinkingLock(kZero, kBarrierHeight, kOpenSeconds, {{1, kOpened}}));
        auto& relay = site.root.AddComponent<UnlockRoomEventAnim>();
        relay.m_UnlockRoom = room;
        animator.Bind(kOpened, relay, [&relay] { relay.ActivateUnlock(); });
        room.m_Animator = animator;
        site.markers.push_back(&door);
    };
}

}  // namespace velmora::content
