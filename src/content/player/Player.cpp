/*
 * Assembles the player: a walking body with a collider, a navigation agent and a character, and on
 * it the components for carrying, serving, cleaning, collecting money and buying. Player returns a
 * function that does the work when it is given a site. The agent, the animator, the mover and the
 * stack of carried items are made first, because nearly everything after them is handed references
 * to these same objects. The helpers above it each build one such ability with its own effects and
 * tools.
 */
#include "content/player/Player.h"

#include "content/characters/Character.h"
#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/guidance/Arrows.h"
#include "content/kit/Effects.h"
#include "content/kit/Palette.h"
#include "content/player/Purchasing.h"
#include "content/stations/Stations.h"
#include "content/ui/Widgets.h"
#include "core/money/CollectMoney.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "patients/beds/CleanBed.h"
#include "presentation/labels/ShowUI.h"
#include "production/Tags.h"
#include "production/drop/DropIgridiantsIntoMachine.h"
#include "production/drop/DropMedicineIntoTrashBox.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUp.h"
#include "production/player/CameraHolder.h"
#include "production/player/ClientService.h"
#include "production/player/CollideRugPlane.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"
#include "production/player/PlayerHints.h"
#include "production/player/PlayerTutorial.h"
#include "production/props/EnterRoom.h"

namespace velmora::content {
namespace {

/// Down at about 50 degrees through a narrow lens, far enough back that the player is a tenth of the screen's height.
constexpr float kCameraPitch = 50;
// Distance and lens belong together: at 30 away, 28 degrees show 2 x 30 x tan 14, about 15 in
// height, of which a player of 1.7 fills a little over a tenth. Changing one alone changes the
// player's size on screen.
constexpr float kCameraDistance = 30;
constexpr float kFieldOfView = 28;

constexpr float kPlayerRadius = 0.3f;
constexpr float kPlayerHeight = 1.7f;
constexpr float kHintHeight = 2.3f;
// Four times the body's radius, so bills are taken well before the player stands on them.
constexpr float kMoneyReach = 1.2f;

CameraHolder& AddCameraRig(GameObject& parent, const Vec3& at) {
    GameObject& rig = parent.AddChild("CameraHolder", at);
    // Turning the backward vector by the pitch lifts the camera to about 23 up and 19 behind the
    // rig. Looking along -back then points it exactly at the rig's origin, whatever the pitch and
    // distance are.
    const Vec3 back = Euler({kCameraPitch, 0, 0}) * (kForward * -kCameraDistance);
    GameObject& lens = rig.AddChild("Main Camera", back);
    lens.SetLocalRotation(LookRotation(-back));
    auto& camera = lens.AddComponent<Camera>();
    camera.fieldOfView = kFieldOfView;
    auto& holder = rig.AddComponent<CameraHolder>();
    holder.m_Camera = camera;
    return holder;
}

/// The bubble over the player's head that says why something cannot be done. It starts hidden.
void AddHints(GameObject& player) {
    constexpr Vec2 kBubble{230, 60};
    GameObject& sign = AddSign(player.AddChild("Hints", kUp * kHintHeight));
    ui::Image& bubble = AddBubble(sign, kBubble);
    auto& hints = bubble.gameObject().AddComponent<PlayerHints>();
    // The text is 16 narrower and 8 lower than the bubble, 214 by 52, which keeps it off the
    // edges.
    hints.m_Text = AddText(bubble, "Text", "", {{}, kBubble - Vec2{16, 8}}, 26);
    // The bubble is switched off and not the sign, so it is the bubble that has to be activated to
    // show a hint.
    bubble.gameObject().SetActive(false);
}

/// Sparkles that swirl round the player while the magnet pulls bills in.
ParticleSystem& AddMagnetSparkles(GameObject& parent) {
    // It loops, in contrast to the arrival puff, which is a single burst.
    return AddEffect(parent, "Magnet", kUp * 0.8f,
                     {.shape = Effect::Shape::Sparkle,
                      .colors = {palette::kCash, palette::kStar, palette::kWhite},
                      .rate = 24,
                      .loop = true,
                      .lifetime = {0.5f, 0.9f},
                      .size = {0.15f, 0.3f},
                      .speed = {0.5f, 1.2f},
                      .extent = {0.8f, 0.4f, 0.8f}});
}

/// Serving at a station: the tools each kind of station puts in the player's hands, and the poses.
ClientService& AddService(const Character& character, Mover& mover, MedicineHolder& stack) {
    // The service goes on the object that the character's body hangs from, not on the body.
    auto& service = character.body.parent()->AddComponent<ClientService>();
    service.m_Mover = mover;
    service.m_MedicineHolder = stack;
    service.m_Animator = character.animator;
    // Read from the stack, so the stack's carrying animations must be set before this is called.
    // Otherwise the service would receive an empty set.
    service.m_HoldMedicineAnimOvveride = stack.m_CarryMedicineAnimator;
    // Each entry ties one kind of diagnosis to its tools and animations. The doctor's has two of
    // both: clipboard and pen, examining and typing.
    service.m_Items.push_back(
        {.m_DiagnozeType = DiagnozeType::DoctorDiagnoze,
         .m_ListObject = {character.Hold(Tool::Clipboard), character.Hold(Tool::Pen)},
         .m_AnimationOverride = {Animations({.job = Job::Examine}), Animations({.job = Job::Type})}});
    service.m_Items.push_back({.m_DiagnozeType = DiagnozeType::Operation,
                               .m_ListObject = {character.Hold(Tool::Scalpel)},
                               .m_AnimationOverride = {Animations({.job = Job::Operate})}});
    service.m_Items.push_back({.m_DiagnozeType = DiagnozeType::XrayDiagnoze,
                               .m_ListObject = {character.Hold(Tool::Clipboard)},
                               .m_AnimationOverride = {Animations({.job = Job::Type})}});
    // At the gym the player coaches, hands free.
    for (const DiagnozeType gym : {DiagnozeType::RehabilitationYoga, DiagnozeType::RehabilitationLadder,
                                   DiagnozeType::RehablititationWalk, DiagnozeType::RehabilitationPump}) {
        // No tools are listed, which leaves the hands empty.
        service.m_Items.push_back({.m_DiagnozeType = gym, .m_AnimationOverride = {Animations({.job = Job::Coach})}});
    }
    return service;
}

/// The puff in which the player appears where the taxi leaves them.
ParticleSystem& AddArrivalPuff(GameObject& player) {
    return AddEffect(player, "Arrival", kUp * 0.6f,
                     {.colors = {palette::kWhite, palette::Lighter(palette::kSky, 0.5f)},
                      .burst = 24,
                      .lifetime = {0.4f, 0.8f},
                      .size = {0.5f, 0.9f},
                      .speed = {1.5f, 3},
                      .drag = 3,
                      .endScale = 0.2f,
                      .fadeOut = true});
}

/// The trigger that takes every bill the player walks over; its radius grows with upgrades and the magnet.
CollectMoney& AddMoneyPickUp(GameObject& player) {
    // A child of its own, so that the wide reach for money stays separate from the narrow collider
    // of the player's body.
    GameObject& reach = player.AddChild("CollectMoney");
    auto& capsule = reach.AddComponent<CapsuleCollider>(kMoneyReach, kPlayerHeight, kUp * (kPlayerHeight / 2));
    capsule.visitor = true;
    auto& pickUp = reach.AddComponent<CollectMoney>();
    // The pick-up gets the collider itself, which lets it change the radius while the game runs.
    pickUp.m_CapsureCollider = capsule;
    pickUp.m_ParticalSystem = AddMagnetSparkles(reach);
    return pickUp;
}

/// Opens the doors the player walks through, and dresses the player for the rooms that have clothes of their own.
void AddChangeOfClothes(GameObject& player, const Character& character, ParticleSystem& puff) {
    static constexpr std::pair<ClotheTag, Role> kUniforms[] = {
        {ClotheTag::LabRoom, Role::LabWorker},        {ClotheTag::OperationRoom, Role::Surgeon},
        {ClotheTag::XRayDevice, Role::Radiologist},   {ClotheTag::Rehabilitation, Role::Trainer},
        {ClotheTag::ProthesesLab, Role::Prosthetist}, {ClotheTag::CoffeRoom, Role::Waitress},
        {ClotheTag::MusicRoom, Role::MusicTherapist}, {ClotheTag::ArtRoom, Role::ArtTherapist},
        {ClotheTag::SleepRoom, Role::SleepDoctor},    {ClotheTag::ChildTherapy, Role::PlayTherapist},
    };
    auto& changing = player.AddComponent<EnterRoom>();
    changing.m_SkinnedMeshRenderer = character.renderer;
    // The mesh worn at this moment is kept as the everyday clothes, so this has to run before
    // anything changes the outfit.
    changing.m_Default = character.renderer.mesh;
    // All ten uniforms are requested here, while the player is built, and not at the door. A room
    // missing from the table gets no entry in m_Clothes.
    for (const auto& [room, role] : kUniforms) changing.m_Clothes[room] = CharacterMesh(PlayerLook(role));
    changing.m_ChangeClothesParticalSystem = puff;
}

}  // namespace

Fixture Player() {
    return [](Site& site) {
        GameObject& player = site.body;
        player.SetName("Player");
        player.SetTag(tags::kPlayer);
        // Centred at half its height, 0.85, so that the capsule stands on the floor and ends at
        // 1.7.
        player.AddComponent<CapsuleCollider>(kPlayerRadius, kPlayerHeight, kUp * (kPlayerHeight / 2)).visitor = true;

        auto& agent = player.AddComponent<NavAgent>();
        // The same radius as the collider, so paths keep the clearance that the body needs.
        agent.radius = kPlayerRadius;
        const Character character = AddCharacter(player, PlayerLook());

        auto& mover = player.AddComponent<Mover>();
        mover.m_NavMeshAgent = agent;
        mover.m_Animator = character.animator;

        auto& stack = player.AddChild("MedicineHolder", kCarryPoint).AddComponent<MedicineHolder>();
        stack.m_IsPlayer = true;
        stack.m_Animator = character.animator;
        // The controller copies this set and the carrying one below, so both have to be filled in
        // before it is set up.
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
        // The rig is a child of the floor and not of the player, so the player's turning does not
        // swing the view.
        controller.m_CameraHolder = AddCameraRig(site.floor.root(), player.position());
        controller.m_DrawPath = AddGuideLine(player);
        // One puff serves three users: the controller on arrival, the special upgrades, and the
        // change of clothes.
        ParticleSystem& puff = AddArrivalPuff(player);
        controller.m_SpawnParticals = puff;
        player.AddChild("SpetcialUpgrades").AddComponent<SpetcialUpgrades>().m_ParticalSystem = puff;

        auto& tutorial = player.AddComponent<PlayerTutorial>();
        tutorial.m_NavMeshAgent = agent;
        tutorial.m_MedicineHolder = stack;
        player.AddComponent<CollideRugPlane>();
        AddChangeOfClothes(player, character, puff);
        player.AddComponent<ShowUI>().m_Mover = mover;
        AddHints(player);
        AddPatientCare(player);
        AddEmergencyCare(player);

        // The hands for items: taking from dispensers, trays and shelves, feeding machines, and the bin.
        auto& taking = player.AddComponent<MedicinePickUp>();
        taking.m_MedicineHolder = stack;
        taking.m_Mover = mover;
        taking.playerController = controller;
        // Found by searching the player's children, so AddHints must have run already.
        taking.m_PlayerHints = player.GetComponentInChildren<PlayerHints>();
        // Feeding machines, the bin and the mop below all share the one stack, so each sees what
        // the player is carrying at that moment.
        player.AddComponent<DropIgridiantsIntoMachine>().m_MedicineHolder = stack;
        auto& bin = player.AddComponent<DropMedicineIntoTrashBox>();
        bin.m_MedicineHolder = stack;
        bin.m_Mover = mover;

        auto& mopping = player.AddComponent<CleanBed>();
        mopping.m_CleaningObject = character.Hold(Tool::Mop);
        mopping.m_Animator = character.animator;
        mopping.m_Mover = mover;
        mopping.m_MedicineHolder = stack;
        // The controller's last references are filled in here, since cleaning, serving and
        // collecting are built from the mover, the stack or the character made above.
        controller.m_CleanBed = mopping;
        controller.m_ClientService = AddService(character, mover, stack);
        controller.m_CollectMoney = AddMoneyPickUp(player);
        AddPurchasing(site.floor, player, character, mover, stack);
        // Starts the animator on the same default set that the controller holds, so the player
        // begins with empty arms.
        character.animator.SetOverrides(controller.m_DefaultAnim);
    };
}

}  // namespace velmora::content
