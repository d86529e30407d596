#include "content/floor/FourthFloor.h"

#include "content/audio/Audio.h"
#include "content/building/Building.h"
#include "content/floor/Floor.h"
#include "content/floor/GroundFloor.h"
#include "content/items/Items.h"
#include "content/kit/Palette.h"
#include "content/labels/Labels.h"
#include "content/liveops/AdWarning.h"
#include "content/liveops/Banners.h"
#include "content/liveops/Boosts.h"
#include "content/liveops/Elevator.h"
#include "content/liveops/EmergencyCallEvent.h"
#include "content/liveops/GamblePopup.h"
#include "content/liveops/Offers.h"
#include "content/liveops/OfflineEarnings.h"
#include "content/liveops/RewardBags.h"
#include "content/liveops/TaskCards.h"
#include "content/player/Player.h"
#include "content/props/Props.h"
#include "content/ui/Hud.h"
#include "content/ui/panels/Panels.h"
#include "content/upgrades/Catalogue.h"
#include "core/UIManager.h"
#include "core/unlock/UnlockRoom.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace props;

constexpr int kNumber = 4;
/// Three storeys up: a park with a pond lies below the playground.
constexpr int kStoreysBelow = 3;
/// On the playground, against the lobby's front wall, opening towards the park.
constexpr Vec3 kElevatorAt{0, 0, -7.5f};
constexpr float kElevatorFacing = 180;
/// Just out of the elevator.
constexpr Vec3 kPlayerStart{0, 0, -10.4f};
/// What one level-up reward, or one cash bag, pays on this floor: about one purchase.
constexpr int kRewardCash = 300;

/// The lobby in the middle, with the children's ward to its west and the ultrasound to its east; behind it the dentist
/// and the playroom in one long room, the cafeteria beyond them, and the birth ward along the east; the playground
/// along the front.
const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kPeach,
        .rooms =
            {
                {.id = "Lobby", .area = {-7, -6, 7, 8}, .color = kPeach},
                {.id = "Children", .area = {-24, -6, -7, 8}, .color = kYellow, .clothes = ClotheTag::ChildTherapy},
                {.id = "Smiles", .area = {-24, 8, -7, 20}, .color = kMint, .lockedBy = "SmilesDoor"},
                {.id = "Smiles", .area = {-7, 8, 7, 20}, .color = kPink, .lockedBy = "SmilesDoor"},
                {.id = "Ultrasound", .area = {7, -6, 30, 8}, .color = kSky, .lockedBy = "UltrasoundDoor"},
                {.id = "Birth", .area = {7, 8, 30, 34}, .color = kLavender, .lockedBy = "BirthDoor"},
                {.id = "Cafeteria", .area = {-24, 20, 7, 34}, .color = kOrange, .lockedBy = "CafeteriaDoor"},
                {.id = "Playground", .area = {-24, -20, 30, -6}, .color = kGreen},
            },
        .doorways =
            {
                {.at = {-4, -6}, .width = 3},
                {.at = {4, -6}, .width = 3},
                {.at = {-7, 1}, .width = 4},
                {.at = {0, 8}, .width = 4, .door = Door::Keyed},
                {.at = {7, 1}, .width = 3, .door = Door::Keyed},
                {.at = {7, 14}, .width = 3, .door = Door::Keyed},
                {.at = {-10, 20}, .width = 4, .door = Door::Keyed},
            },
        .decor =
            {
                // The lobby: bright boards and a carpet to play on.
                {kRug, {0, 1.5f}},
                {kRainbowPoster, {-3.5f, 8}},
                {kRainbowPoster, {3.5f, 8}},
                {kCrossSign, {-1.5f, -6}},
                // The children's ward and the ultrasound.
                {kRainbowPoster, {-15, -6}},
                {kHeartPoster, {-11, -6}},
                {kWallScreen, {20, -6}},
                {kEyeChart, {24, -6}},
                // The dentist, the playroom and the birth ward.
                {kPillPoster, {-20, 8}},
                {kRainbowPoster, {-4, 20}},
                {kHeartPoster, {26, 8}},
                {kRainbowPoster, {16, 8}},
                // The cafeteria.
                {kPillPoster, {-2, 20}},
                {kRug, {-9, 27}},
            },
        // Below the playground, a park with paths, and a road beyond it.
        .grounds =
            {
                {Ground::Pavement, {-80, -34, 80, -30}},
                {Ground::Road, {-80, -40, 80, -34}},
                {Ground::Pavement, {-80, -46, 80, -40}},
                {Ground::Pavement, {-2, -30, 2, -20}},
                {Ground::Pavement, {-40, -27, 40, -24}},
                {Ground::Pavement, {42, -46, 46, 80}},
            },
    };
    return plan;
}

/// Billboards on the roof's parapets behind the rooms and along the sides, all facing the camera.
constexpr BannerSpot kBanners[] = {
    {{-22, 0, 34.8f}}, {{-18, 0, 34.8f}}, {{-14, 0, 34.8f}},  {{-6, 0, 34.8f}},  {{-2, 0, 34.8f}},  {{12, 0, 34.8f}},
    {{18, 0, 34.8f}},  {{24, 0, 34.8f}},  {{-24.8f, 0, 2}},   {{-24.8f, 0, 14}}, {{-24.8f, 0, 26}}, {{30.8f, 0, 2}},
    {{30.8f, 0, 14}},  {{30.8f, 0, 26}},  {{-24.8f, 0, -13}}, {{30.8f, 0, -13}},
};

/// The siren stands on the playground; the event opens with the ultrasound and grows to the floor's last step.
void AddFourthFloorEvent(Floor& floor) {
    constexpr int kEventFrom = 110;
    int steps = 1;
    for (const Level& level : FourthFloorSteps()) steps += static_cast<int>(level.steps.size());
    AddEmergencyCallEvent(floor, {.sirenAt = {-3.4f, 0, -10.8f},
                                  .sirenYaw = 180,
                                  .activateFrom = kEventFrom,
                                  .minProgression = kEventFrom,
                                  .maxProgression = steps});
}

const std::vector<TaskCardRow>& FourthFloorTasks() {
    using enum Task::TaskTypes;
    using enum MedicineType;
    static const std::vector<TaskCardRow> chain{
        {.kind = UnlockOneItem,
         .title = "Mix children's pills",
         .icon = ItemIcon(KidPill),
         .reward = 800,
         .steps = {"KidPillMachine"}},
        {.kind = PlayerPutMedicineInStack,
         .title = "Stock the pills",
         .icon = ItemIcon(KidPill),
         .target = 6,
         .reward = 900,
         .items = {KidPill},
         .lookAt = "KidPillShelf",
         .after = {"KidPillShelf"}},
        {.kind = UnlockMultipleItems,
         .title = "Open the dentist",
         .icon = ItemIcon(ToothBrush),
         .target = 2,
         .reward = 1400,
         .steps = {"ToothPastaMachine", "ToothBrushMachine"},
         .after = {"SmilesDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Make toys",
         .icon = ItemIcon(TeddyBear),
         .target = 2,
         .reward = 1800,
         .steps = {"LetterCubeMachine", "TeddyBearMachine"},
         .after = {"SmilesDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Press vitamins",
         .icon = ItemIcon(VitaminA),
         .target = 3,
         .reward = 2600,
         .steps = {"VitaminAMachine", "VitaminBMachine", "VitaminCMachine"},
         .after = {"UltrasoundDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Sew blankets",
         .icon = ItemIcon(Blanket),
         .target = 2,
         .reward = 3400,
         .steps = {"BlanketMachine", "BlanketBMachine"},
         .after = {"BirthDoor"}},
        {.kind = UnlockOneItem,
         .title = "Open the cafeteria",
         .icon = ItemIcon(EateryBurger),
         .reward = 4000,
         .steps = {"MealMachine"},
         .after = {"CafeteriaDoor"}},
    };
    return chain;
}

}  // namespace

void BuildFourthFloor(GameObject& root) {
    AddAudio(root);
    GameObject& hud = AddHud(root, FourthFloorLevelUps());
    AddLabels(root);
    Floor floor(root, kNumber);
    AddUpgradeController(root, floor.SaveId("UpgradeController"), FourthFloorUpgrades());
    PlaceFourthFloorFixtures(floor);
    AddBuilding(root, Plan(), kStoreysBelow, [&floor](const std::string& key) -> EventList& {
        return floor.Get<UnlockRoom>(key).m_ActivationEvent;
    });
    AddProgression(floor, FourthFloorSteps());
    AddFourthFloorEvent(floor);
    AddTaskCards(floor, FourthFloorTasks());
    AddElevator(floor, hud, kElevatorAt, kElevatorFacing);
    AddOfflineEarnings(floor, "KidPillMachine");
    AddAdBanners(floor, kBanners);
    AddAdWarning(hud);
    floor.Place("Player", "", kPlayerStart, 0, Player());
    AddRewardBags(floor, kRewardCash);
    AddSpetcialUpgrades(floor,
                        {{-4, -2.5f, "KidPillShelf"}, {4, -2.5f, "ToothPastaMachine"}, {5, -9.5f, "VitaminAMachine"}});
    AddGamblePopup(floor);
    // The game state finds the HUD, the progression and the player's parts when it is created, so it comes last.
    AddGameState(root, *hud.GetComponent<UIManager>());
    AddOffers(root, kNumber);
    floor.FinishWiring();
}

}  // namespace velmora::content
