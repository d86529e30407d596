#include "content/floor/ThirdFloor.h"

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
#include "core/money/ClientPayMoney.h"
#include "core/unlock/UnlockRoom.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace props;

constexpr int kNumber = 3;
/// Two storeys up: the town's crossroads lie below the terrace.
constexpr int kStoreysBelow = 2;
/// On the terrace against the lobby's front wall, opening towards the town.
constexpr Vec3 kElevatorAt{0, 0, -7.5f};
constexpr float kElevatorFacing = 180;
/// Just out of the elevator.
constexpr Vec3 kPlayerStart{0, 0, -10.4f};
/// What one level-up reward, or one cash bag, pays on this floor: about one purchase.
constexpr int kRewardCash = 600;
/// A patient here may pay well over a thousand at once, which a pile of the usual size would lose.
constexpr int kPileLimit = 3000;

/// The lobby in the middle, therapy to its west and the brain scan to its east; the coffee shop behind it, between
/// music and sleep, with art beyond; and the roof terrace along the front.
const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kLavender,
        .rooms =
            {
                {.id = "Lobby", .area = {-8, -6, 8, 8}, .color = kLavender},
                {.id = "Therapy", .area = {-26, -6, -8, 8}, .color = kMint},
                {.id = "Music",
                 .area = {-26, 8, -8, 22},
                 .color = kSky,
                 .lockedBy = "MusicDoor",
                 .clothes = ClotheTag::MusicRoom},
                {.id = "Cafe", .area = {-8, 8, 8, 22}, .color = kPeach, .clothes = ClotheTag::CoffeRoom},
                {.id = "Art",
                 .area = {-8, 22, 8, 34},
                 .color = kOrange,
                 .lockedBy = "ArtDoor",
                 .clothes = ClotheTag::ArtRoom},
                {.id = "Scan", .area = {8, -6, 26, 8}, .color = kBlue, .lockedBy = "ScanDoor"},
                {.id = "Sleep",
                 .area = {8, 8, 26, 22},
                 .color = kPurple,
                 .lockedBy = "SleepDoor",
                 .clothes = ClotheTag::SleepRoom},
                {.id = "Terrace", .area = {-26, -16, 26, -6}, .color = kGreen},
            },
        .doorways =
            {
                {.at = {-5, -6}, .width = 3},
                {.at = {5, -6}, .width = 3},
                {.at = {-8, 1}, .width = 4},
                {.at = {8, 1}, .width = 3, .door = Door::Keyed},
                {.at = {0, 8}, .width = 4},
                {.at = {-8, 15}, .width = 3, .door = Door::Keyed},
                {.at = {8, 15}, .width = 3, .door = Door::Keyed},
                {.at = {0, 22}, .width = 3, .door = Door::Keyed},
            },
        .decor =
            {
                // The lobby: somewhere to wait, and the way to each room.
                {kRug, {0, 2}},
                {kHeartPoster, {-4, 8}},
                {kEyeChart, {4, 8}},
                {kCrossSign, {-2.5f, -6}},
                // Therapy, music and art.
                {kHeartPoster, {-14, 8}},
                {kWallScreen, {-9, 22}},
                {kPillPoster, {-17, -6}},
                {kWallScreen, {-5, 34}},
                // The brain scan and sleep.
                {kWallScreen, {22, -6}},
                {kEyeChart, {14, 22}},
                {kDripStand, {24.8f, 21}},
                // The coffee shop.
                {kPillPoster, {5, 22}},
                {kRug, {0, 15}},
            },
        // Below the terrace, a town square at a crossroads.
        .grounds =
            {
                {Ground::Pavement, {-70, -44, 70, -34}},
                {Ground::Pavement, {30, -44, 40, 70}},
                {Ground::Road, {-70, -42, 70, -36}},
                {Ground::Road, {32, -44, 38, 70}},
                {Ground::Pavement, {-26, -34, 26, -18}},
            },
    };
    return plan;
}

/// Billboards on the roof's parapets behind the rooms and along the sides, all facing the camera.
constexpr BannerSpot kBanners[] = {
    {{-24, 0, 22.8f}}, {{-20, 0, 22.8f}}, {{-16, 0, 22.8f}}, {{-12, 0, 22.8f}}, {{12, 0, 22.8f}}, {{16, 0, 22.8f}},
    {{20, 0, 22.8f}},  {{24, 0, 22.8f}},  {{-6, 0, 34.8f}},  {{-2, 0, 34.8f}},  {{2, 0, 34.8f}},  {{6, 0, 34.8f}},
    {{-26.8f, 0, 0}},  {{-26.8f, 0, 10}}, {{-26.8f, 0, 18}}, {{26.8f, 0, 0}},   {{26.8f, 0, 10}}, {{26.8f, 0, 18}},
};

/// The siren stands on the terrace; the event opens with the brain scan and grows to the floor's last step.
void AddThirdFloorEvent(Floor& floor) {
    constexpr int kEventFrom = 108;
    int steps = 1;
    for (const Level& level : ThirdFloorSteps()) steps += static_cast<int>(level.steps.size());
    AddEmergencyCallEvent(floor, {.sirenAt = {-3.4f, 0, -10.8f},
                                  .sirenYaw = 180,
                                  .activateFrom = kEventFrom,
                                  .minProgression = kEventFrom,
                                  .maxProgression = steps});
}

const std::vector<TaskCardRow>& ThirdFloorTasks() {
    using enum Task::TaskTypes;
    using enum MedicineType;
    static const std::vector<TaskCardRow> chain{
        {.kind = UnlockOneItem,
         .title = "Brew therapy tea",
         .icon = ItemIcon(TherapyMedicine),
         .reward = 500,
         .steps = {"TherapyMachine"}},
        {.kind = PlayerPutMedicineInStack,
         .title = "Stock the tea",
         .icon = ItemIcon(TherapyMedicine),
         .target = 6,
         .reward = 600,
         .items = {TherapyMedicine},
         .lookAt = "TherapyShelf",
         .after = {"TherapyShelf"}},
        {.kind = UnlockMultipleItems,
         .title = "Press records",
         .icon = ItemIcon(Vinyl),
         .target = 2,
         .reward = 900,
         .steps = {"VinylMachine", "VinylBlueMachine"},
         .after = {"MusicDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Open the art room",
         .icon = ItemIcon(PaintSet),
         .target = 2,
         .reward = 1200,
         .steps = {"PaintSetMachine", "PaintCanvasMachine"},
         .after = {"ArtDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Print prescriptions",
         .icon = ItemIcon(Prescription),
         .target = 3,
         .reward = 1800,
         .steps = {"PrescriptionMachine", "PrescriptionBlueMachine", "PrescriptionPurpleMachine"},
         .after = {"ScanDoor"}},
        {.kind = UnlockMultipleItems,
         .title = "Bake sleeping pills",
         .icon = ItemIcon(SleepingPill),
         .target = 3,
         .reward = 2500,
         .steps = {"SleepingPillMachine", "SleepingGreenMachine", "SleepingYellowMachine"},
         .after = {"SleepDoor"}},
        {.kind = UnlockOneItem,
         .title = "Open the coffee bar",
         .icon = ItemIcon(CofeCup),
         .reward = 2500,
         .steps = {"CoffeeMachine"},
         .after = {"SleepDoor"}},
    };
    return chain;
}

}  // namespace

void BuildThirdFloor(GameObject& root) {
    AddAudio(root);
    GameObject& hud = AddHud(root, ThirdFloorLevelUps());
    AddLabels(root);
    Floor floor(root, kNumber);
    AddUpgradeController(root, floor.SaveId("UpgradeController"), ThirdFloorUpgrades());
    PlaceThirdFloorFixtures(floor);
    for (ClientPayMoney* pile : root.GetComponentsInChildren<ClientPayMoney>()) pile->m_MoneyLimit = kPileLimit;
    AddBuilding(root, Plan(), kStoreysBelow, [&floor](const std::string& key) -> EventList& {
        return floor.Get<UnlockRoom>(key).m_ActivationEvent;
    });
    AddProgression(floor, ThirdFloorSteps());
    AddThirdFloorEvent(floor);
    AddTaskCards(floor, ThirdFloorTasks());
    AddElevator(floor, hud, kElevatorAt, kElevatorFacing);
    AddOfflineEarnings(floor, "TherapyMachine");
    AddAdBanners(floor, kBanners);
    AddAdWarning(hud);
    floor.Place("Player", "", kPlayerStart, 0, Player());
    AddRewardBags(floor, kRewardCash);
    AddSpetcialUpgrades(floor, {{-4, -2.5f, "TherapyShelf"}, {4, -2.5f, "VinylMachine"}, {-3, 12, "PaintSetMachine"}});
    AddGamblePopup(floor);
    // The game state finds the HUD, the progression and the player's parts when it is created, so it comes last.
    AddGameState(root, *hud.GetComponent<UIManager>());
    AddOffers(root, kNumber);
    floor.FinishWiring();
}

}  // namespace velmora::content
