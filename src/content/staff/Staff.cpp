/*
 * Builds the common body of a hired worker and ties a job component to it. AddWorkerBody has to
 * come first, because it returns references to the parts that Join then hands to the worker.
 * AddWorker in the header runs both and creates the component in between, on a body that is
 * already switched off until the hire.
 */
#include "content/staff/Staff.h"

#include "content/floor/Floor.h"
#include "content/kit/Effects.h"
#include "content/kit/Palette.h"
#include "core/saving/SaveableEntity.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "production/items/MedicineHolder.h"
#include "production/props/EnterRoom.h"
#include "staff/AiMover.h"
#include "staff/AiWorker.h"

namespace velmora::content {
namespace {

constexpr float kWorkerRadius = 0.3f;
constexpr float kWorkerHeight = 1.7f;
/// The uniform's colours fly off a new hire.
constexpr int kBurstCount = 30;

void AddHireBurst(GameObject& root) {
    ParticleSystem& burst = AddEffect(root, "Burst", kZero,
                                      {.shape = Effect::Shape::Sparkle,
                                       .colors = {palette::kStar, palette::kWhite, palette::kMint},
                                       .burst = kBurstCount,
                                       .lifetime = {0.5f, 0.9f},
                                       .size = {0.2f, 0.4f},
                                       .speed = {2, 4},
                                       .gravity = 4,
                                       .endScale = 0.3f});
    // Playback hangs on enabling, so switching the object on fires the burst and no caller has to
    // start it.
    burst.playOnEnable = true;
}

}  // namespace

void AddHireBurstTo(GameObject& root) {
    // AddHireBurst has internal linkage, so other sources reach the burst through this function.
    AddHireBurst(root);
}

WorkerParts AddWorkerBody(Site& site, const WorkerLook& look) {
    GameObject& body = site.body;
    // The capsule's centre is raised by half its height, 1.7 / 2 = 0.85, which puts its foot at
    // the body's origin.
    body.AddComponent<CapsuleCollider>(kWorkerRadius, kWorkerHeight, kUp * (kWorkerHeight / 2)).visitor = true;
    // Opens the doors the worker walks through.
    body.AddComponent<EnterRoom>();
    auto& agent = body.AddComponent<NavAgent>();
    agent.radius = kWorkerRadius;
    const Character character = AddCharacter(body, StaffLook(look.role, look.variant));
    auto& mover = body.AddComponent<AiMover>();
    mover.m_NavMeshAgent = agent;
    mover.m_Animator = character.animator;

    // Stays null when look.carries is false; Join passes that null on to m_MedicineHolder.
    MedicineHolder* stack = nullptr;
    if (look.carries) {
        stack = &body.AddChild("MedicineHolder", kCarryPoint).AddComponent<MedicineHolder>();
        stack->m_Animator = character.animator;
        stack->m_DefaultAnimator = Animations({});
        stack->m_CarryMedicineAnimator = Animations({.arms = Arms::Carry});
        stack->m_RootObject = body;
    }
    character.animator.SetOverrides(Animations({}));

    site.markers.push_back(&site.root);
    site.footprint = {1, 1};
    site.sale = Sale{.label = look.pad, .padAt = look.padAt, .kind = Sale::Kind::Worker};
    body.SetActive(false);
    return {character, agent, mover, stack};
}

// The cast tests the worker's real type, so a record is added only for a job that implements
// ISaveable. With a save id of "a" its key is "a/worker", which keeps it apart from the pad's
// record under "a".
void Join(AiWorker& worker, const WorkerParts& parts, Site& site) {
    worker.m_AiMover = parts.mover;
    worker.m_Animator = parts.character.animator;
    worker.m_MedicineHolder = parts.stack;
    // Hands over the building function itself; no effect is created on the body at this point.
    worker.m_UnlockParticals = AddHireBurst;
    // The pad keeps its own record under the site's key.
    if (dynamic_cast<ISaveable*>(&worker)) site.body.AddComponent<SaveableEntity>(site.saveId() + "/worker");
}

}  // namespace velmora::content
