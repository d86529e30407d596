#include "content/floor/SecondFloor.h"

#include <array>

#include "content/audio/Audio.h"
#include "content/building/Building.h"
#include "content/floor/Floor.h"
#include "content/floor/GroundFloor.h"
#include "content/floor/SecondFloorSteps.h"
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

constexpr int kNumber = 2;
/// One storey up: the street lies below.
constexpr int kStoreysBelow = 1;
constexpr Vec3 kElevatorAt{0, 0, 8.6f};
constexpr float kElevatorFacing = 180;
/// Just out of the elevator.
constexpr Vec3 kPlayerStart{0, 0, 5};
/// What one level-up reward, or one cash bag, pays on this floor.
constexpr int kRewardCash = 120;

/// The elevator's hall in the middle; the X-ray and its ointment laboratory to the west, surgery to the south, the
/// beds after the operation in the south east, plaster and training to the east and the prosthesis workshop beyond;
/// the staff's lounge and store behind the elevator.
const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kBlue,
        .rooms =
            {
                {.id = "Hall", .area = {-8, -6, 8, 10}, .color = kBlue},
                {.id = "XRay", .area = {-24, -6, -8, 6}, .color = kSky, .clothes = ClotheTag::XRayDevice},
                {.id = "OintmentLab", .area = {-24, 6, -8, 18}, .color = kMint},
                {.id = "Surgery",
                 .area = {-24, -22, 8, -6},
                 .color = kTeal,
                 .lockedBy = "SurgeryDoor",
                 .clothes = ClotheTag::OperationRoom},
                {.id = "Recovery", .area = {8, -22, 24, -6}, .color = kLavender, .lockedBy = "RecoveryDoor"},
                {.id = "Plaster",
                 .area = {8, -6, 24, 10},
                 .color = kPeach,
                 .lockedBy = "PlasterDoor",
                 .clothes = ClotheTag::Rehabilitation},
                {.id = "Prosthesis",
                 .area = {8, 10, 24, 24},
                 .color = kYellow,
                 .lockedBy = "ProsthesisDoor",
                 .clothes = ClotheTag::ProthesesLab},
                // The staff's side, behind the elevator: a lounge, and a store beyond it.
                {.id = "Lounge", .area = {-8, 10, 8, 24}, .color = kBlue},
                {.id = "Store", .area = {-24, 18, -8, 24}, .color = kMint},
            },
        .doorways =
            {
                {.at = {-8, 0}, .width = 3},
                {.at = {-8, 8}, .width = 2.5f},
                {.at = {-12, 6}, .width = 3, .door = Door::Lab},
                {.at = {0, -6}, .width = 4, .door = Door::Keyed},
                {.at = {8, -14}, .width = 3, .door = Door::Keyed},
                {.at = {8, 2}, .width = 4, .door = Door::Keyed},
                {.at = {16, 10}, .width = 3, .door = Door::Keyed},
                {.at = {16, -6}, .width = 3},
                {.at = {-5, 10}, .width = 3},
                {.at = {-8, 21}, .width = 3},
            },
        .decor =
            {
                // The hall: somewhere to wait for the elevator.
                {kPalm, {-7.2f, 9.2f}},
                {kPalm, {7.2f, 9.2f}},
                {kWaterCooler, {3.4f, 9.4f}},
                {kHeartPoster, {5.8f, 10}},
                {kRug, {0, 1.5f}},
                {kCrossSign, {-4, -6}},
                {kCrossSign, {4, -6}},
                // The X-ray room.
                {kWallScreen, {-20, -6}},
                {kEyeChart, {-14, -6}},
                {kCurtain, {-23.5f, -5.5f}},
                // The ointment laboratory.
                {kWallScreen, {-16, 18}},
                {kPillPoster, {-23, 18}},
                // Surgery.
                {kOxygen, {-23.3f, -21.3f}},
                {kTrolley, {-12, -21.3f}},
                {kSink, {-23.3f, -9}, -90},
                {kWallScreen, {-16, -22}},
                // After the operation.
                {kDripStand, {23.3f, -21.2f}},
                {kOxygen, {8.7f, -21.3f}},
                {kHeartPoster, {16, -22}},
                // Plaster and training.
                {kScale, {23.3f, 9.2f}},
                {kEyeChart, {12, 10}},
                // The prosthesis workshop.
                {kWallScreen, {16, 24}},
            },
    };
    return plan;
}

/// The billboards stand in a row along the back of the building, just behind its tall north wall, and show over it
/// to the player in the rooms along that side: the laboratory and its store, the lounge and the prosthesis workshop.
/// Their posts hide behind the wall.
constexpr int kBillboards = 15;
constexpr float kBillboardSpacing = 3.2f;
constexpr float kBillboardScale = 0.8f;
constexpr Vec3 kFirstBillboard{-kBillboardSpacing * (kBillboards - 1) / 2, 0.6f, 24.7f};

std::array<BannerSpot, kBillboards> Billboards() {
    std::array<BannerSpot, kBillboards> spots{};
    for (int index = 0; index < kBillboards; ++index) {
        spots[static_cast<std::size_t>(index)] = {
            .at = kFirstBillboard + Vec3{kBillboardSpacing * static_cast<float>(index), 0, 0},
            .scale = kBillboardScale};
    }
    return spots;
}

/// The siren stands in the hall by the surgery's door; the event opens with the surgery and its milestones grow
/// from there to the floor's last step.
void AddSecondFloorEvent(Floor& floor) {
    int steps = 1;
    int surgery = 0;
    for (const Level& level : SecondFloorSteps()) {
        steps += static_cast<int>(level.steps.size());
        if (surgery == 0) surgery = steps;
    }
    AddEmergencyCallEvent(
        floor,
        {.sirenAt = {6.2f, 0, -1.5f}, .activateFrom = surgery, .minProgression = surgery, .maxProgression = steps});
}

}  // namespace

void BuildSecondFloor(GameObject& root) {
    AddAudio(root);
    GameObject& hud = AddHud(root, SecondFloorLevelUps());
    AddLabels(root);
    Floor floor(root, kNumber);
    AddUpgradeController(root, floor.SaveId("UpgradeController"), SecondFloorUpgrades());
    PlaceSecondFloorFixtures(floor);
    AddBuilding(root, Plan(), kStoreysBelow, [&floor](const std::string& key) -> EventList& {
        return floor.Get<UnlockRoom>(key).m_ActivationEvent;
    });
    AddProgression(floor, SecondFloorSteps());
    AddSecondFloorEvent(floor);
    AddTaskCards(floor, SecondFloorTasks());
    AddElevator(floor, hud, kElevatorAt, kElevatorFacing);
    AddOfflineEarnings(floor, "OintmentMachine");
    AddAdBanners(floor, Billboards());
    AddAdWarning(hud);
    floor.Place("Player", "", kPlayerStart, 0, Player());
    AddRewardBags(floor, kRewardCash);
    AddSpetcialUpgrades(floor,
                        {{-4, -3, "OintmentMachine"}, {4, 4, "OintmentGreenMachine"}, {-16, 3, "OintmentBlueMachine"}});
    AddGamblePopup(floor);
    // The game state finds the HUD, the progression and the player's parts when it is created, so it comes last.
    AddGameState(root, *hud.GetComponent<UIManager>());
    AddOffers(root, kNumber);
    floor.FinishWiring();
}

}  // namespace velmora::content
