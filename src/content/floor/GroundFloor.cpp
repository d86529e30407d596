#include "content/floor/GroundFloor.h"

#include "content/audio/Audio.h"
#include "content/building/Building.h"
#include "content/floor/Floor.h"
#include "content/floor/GroundFloorSteps.h"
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
#include "content/staff/Staff.h"
#include "content/ui/Hud.h"
#include "content/ui/panels/Panels.h"
#include "content/upgrades/Catalogue.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/level/PlayerLevelManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingWrapper.h"
#include "core/saving/Version.h"
#include "core/unlock/UnlockRoom.h"
#include "core/unlock/Unlockobecjtcount.h"
#include "core/wallet/SaveProgression.h"
#include "presentation/widgets/PlayerLevelProgressionBar.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace props;

constexpr int kNumber = 1;
constexpr Vec3 kPlayerStart{0, 0, -3};
/// What one level-up reward, or one cash bag, pays on this floor: about one early purchase.
constexpr int kRewardCash = 50;

/// Reception in the middle, the doctor's office and treatment to the west, the ward and the laboratory to the north,
/// emergency to the east by the ambulance bay; production behind treatment, and the staff's rooms in the north east.
const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kTeal,
        .rooms =
            {
                {.id = "Reception", .area = {-8, -6, 8, 8}, .color = kTeal},
                {.id = "Office", .area = {-24, -6, -8, 4}, .color = kBlue},
                {.id = "Treatment", .area = {-24, 4, -8, 16}, .color = kGreen},
                {.id = "Pharmacy", .area = {-24, 16, -8, 30}, .color = kPeach},
                {.id = "Ward", .area = {-8, 8, 8, 20}, .color = kSky, .lockedBy = "WardDoor"},
                {.id = "Laboratory",
                 .area = {-8, 20, 8, 30},
                 .color = kLavender,
                 .lockedBy = "LabDoor",
                 .clothes = ClotheTag::LabRoom},
                {.id = "Emergency", .area = {8, -6, 24, 12}, .color = kEmergency},
                {.id = "Toilets", .area = {8, 12, 16, 20}, .color = kMint},
                {.id = "Janitor", .area = {16, 12, 24, 20}, .color = kYellow, .lockedBy = "Cleaner"},
                {.id = "Storage", .area = {8, 20, 24, 30}, .color = kOrange},
                {.id = "Lift", .area = {15, 30, 19.5f, 35}, .color = kTeal},
            },
        .doorways =
            {
                {.at = {0, -6}, .width = 4, .door = Door::Sliding},
                {.at = {16, -6}, .width = 4, .door = Door::Sliding},
                {.at = {-8, 0}, .width = 3},
                {.at = {8, 2}, .width = 3},
                {.at = {0, 8}, .width = 4, .door = Door::Keyed},
                {.at = {-11, 4}, .width = 3},
                {.at = {-16, 16}, .width = 3, .door = Door::Lab},
                {.at = {-8, 12}, .width = 3},
                {.at = {-8, 24}, .width = 3, .door = Door::Keyed},
                {.at = {0, 20}, .width = 3, .door = Door::Lab},
                {.at = {8, 16}, .width = 2.5f},
                {.at = {16, 16}, .width = 2.5f},
                {.at = {16, 12}, .width = 3},
                {.at = {8, 25}, .width = 3},
                {.at = {20, 20}, .width = 3},
                {.at = {16.75f, 30}, .width = 1.5f, .door = Door::Sliding},
            },
        .decor =
            {
                // Reception: somewhere to wait.
                {kPlant, {-7.2f, 7.2f}},
                {kPlant, {7.2f, 7.2f}},
                {kPalm, {-7.2f, -5.2f}},
                {kPalm, {7.2f, -5.2f}},
                {kWaterCooler, {5.6f, 7.2f}},
                {kVendingMachine, {-5.4f, 7.2f}},
                {kRug, {0, -2.5f}},
                {kHeartPoster, {-3, 8}},
                {kEyeChart, {3, 8}},
                {kCrossSign, {-3.4f, -6}},
                // The office and treatment.
                {kPlant, {-23.2f, -5.2f}},
                {kEyeChart, {-20, 4}},
                {kHeartPoster, {-13, 4}},
                {kSink, {-23.2f, 5.3f}, -90},
                {kPlant, {-8.9f, 4.9f}},
                {kPlant, {-9, 15.2f}},
                // The ward.
                {kDripStand, {7.6f, 19.5f}},
                {kDripStand, {7.2f, 12}},
                {kOxygen, {-7.5f, 16.85f}},
                {kPillPoster, {-4, 20}},
                {kWheelchair, {-7.2f, -3.2f}, 60},
                // Production: a store of ingredients by the door.
                {kRack, {-22.6f, 16.6f}, 180},
                {kCabinet, {-12.4f, 16.4f}},
                {kPillPoster, {-22.8f, 30}},
                // The laboratory, where medicines are refined.
                {kWallScreen, {-4, 30}},
                {kWallScreen, {4, 30}},
                {kLabBench, {4, 21}},
                {kScale, {7.4f, 29.4f}},
                // Emergency.
                {kTrolley, {10.2f, -5.4f}},
                {kCurtain, {19.5f, -6}},
                {kOxygen, {23.3f, 11.6f}},
                {kCrossSign, {12, -6}},
                // The staff's side.
                {kToiletSign, {13.8f, 20}},
                {kSink, {10, 12.3f}},
                {kMopBucket, {22.5f, 18.5f}},
                {kWasher, {17.5f, 18.8f}},
                {kLockers, {23.2f, 14}, 90},
                {kPallet, {12.6f, 28.6f}},
                {kPallet, {15, 28.6f}},
                {kRack, {22.6f, 29.2f}},
                // Outdoors.
                {kHospitalSign, {-4.8f, -7.4f}},
                {kFlowerBed, {-8, -7.4f}},
                {kFlowerBed, {6.5f, -7.4f}, 180},
                {kBush, {-12, -7.4f}},
                {kBush, {-20, -7.4f}},
                {kParkBench, {-16, -9.5f}},
                {kStreetLamp, {-10, -14.5f}},
                {kStreetLamp, {8, -14.5f}},
                {kStreetLamp, {26, -14.5f}},
                {kTrafficCone, {9.5f, -13}},
                {kTrafficCone, {24.5f, -13}},
                {kTree, {-27, -4}},
                {kBlossomTree, {-27, 6}},
                {kPine, {-27, 16}},
                {kTree, {-27, 26}},
                {kBlossomTree, {27, 2}},
                {kPine, {27, 14}},
                {kTree, {27, 25}},
                {kFountain, {-18, -11}},
            },
        .grounds =
            {
                {Ground::Pavement, {-40, -16, 40, -14}},
                {Ground::Road, {-40, -22, 40, -16}},
                {Ground::Forecourt, {-5, -14, 5, -6}},
                {Ground::Bay, {10, -14, 24, -6}},
            },
    };
    return plan;
}

/// The elevator stands in its own hall behind the storeroom.
constexpr Vec3 kElevatorAt{17.25f, 0, 33.4f};
constexpr float kElevatorFacing = 180;

/// The billboards face the street: six on the lawn behind the building, seen from its back rooms, and six low on the
/// front lawns and the bay's verge, seen on the way in.
constexpr BannerSpot kBanners[] = {
    {{-21, 0, 32.5f}},    {{-14, 0, 32.5f}},   {{-7, 0, 32.5f}},   {{0, 0, 32.5f}},
    {{7, 0, 32.5f}},      {{22.5f, 0, 32.5f}}, {{-22, 0, -12.4f}}, {{-13, 0, -12.4f}},
    {{-8.2f, 0, -12.4f}}, {{7.6f, 0, -12.4f}}, {{26.5f, 0, -8}},   {{26.5f, 0, -1}},
};

/// A saved component on an object of its own, whose record every floor shares.
template <class T>
T& AddShared(GameObject& parent, const std::string& identifier) {
    GameObject& object = parent.AddChild(identifier);
    object.AddComponent<SaveableEntity>(identifier);
    return object.AddComponent<T>();
}

}  // namespace

void AddGameState(GameObject& root, UIManager& hud) {
    auto& saving = root.AddChild("SavingWrapper").AddComponent<SavingWrapper>();
    saving.m_Version = AddShared<Version>(root, "Version");
    auto& wallet = AddShared<SaveProgression>(root, SaveProgression::kSaveIdentifier);
    wallet.m_UiManager = hud;
    auto& game = AddShared<GameManager>(root, "GameManager");
    game.m_SaveProgression = wallet;
    game.m_UiManager = hud;
    if (auto* count = hud.gameObject().GetComponentInChildren<Unlockobecjtcount>()) count->m_GameManager = game;
    auto& experience = AddShared<PlayerLevelManager>(root, "PlayerLevelManager");
    experience.m_PlayerLevelProgressionBar = hud.gameObject().GetComponentInChildren<PlayerLevelProgressionBar>();
    // Two or three purchases for each of the first levels, then slower; every purchase is worth five points.
    experience.m_ExpPerLevelList = {{{10, 15, 20, 25, 30}}, {{35, 40, 45, 50, 55}}, {{60, 70, 80, 90, 100}}};
}

namespace {

/// The siren stands in the ambulance bay, east of the emergency door; the event opens with the laboratory's steps and
/// its milestones grow from there to the floor's last step.
void AddGroundFloorEvent(Floor& floor) {
    constexpr int kEventFrom = 30;
    int steps = 1;
    for (const Level& level : GroundFloorSteps()) steps += static_cast<int>(level.steps.size());
    AddEmergencyCallEvent(floor, {.sirenAt = {21.5f, 0, -7.2f},
                                  .activateFrom = kEventFrom,
                                  .minProgression = kEventFrom,
                                  .maxProgression = steps});
}

}  // namespace

void BuildGroundFloor(GameObject& root) {
    AddAudio(root);
    GameObject& hud = AddHud(root, GroundFloorLevelUps());
    AddLabels(root);
    Floor floor(root, kNumber);
    AddUpgradeController(root, floor.SaveId("UpgradeController"), GroundFloorUpgrades());
    PlaceGroundFloorFixtures(floor);
    AddBuilding(root, Plan(), 0, [&floor](const std::string& key) -> EventList& {
        // A room is opened by its key, or by hiring the worker whose room it is.
        if (auto* hire = floor.site(key).root.GetComponent<OpensRoom>()) return hire->m_ActivationEvent;
        return floor.Get<UnlockRoom>(key).m_ActivationEvent;
    });
    AddProgression(floor, GroundFloorSteps());
    AddGroundFloorEvent(floor);
    AddTaskCards(floor, GroundFloorTasks());
    AddElevator(floor, hud, kElevatorAt, kElevatorFacing);
    AddOfflineEarnings(floor, "DoctorDesk");
    AddAdBanners(floor, kBanners);
    AddAdWarning(hud);
    floor.Place("Player", "", kPlayerStart, 0, Player());
    AddRewardBags(floor, kRewardCash);
    AddSpetcialUpgrades(floor, {{-5, -4.2f, "TreatmentChair2"}, {5, -4.2f, "WardBed1"}, {4.5f, 5.4f, "SyrupMachine"}});
    AddGamblePopup(floor);
    // The game state finds the HUD, the progression and the player's parts when it is created, so it comes last.
    AddGameState(root, *hud.GetComponent<UIManager>());
    AddOffers(root, kNumber);
    floor.FinishWiring();
}

}  // namespace velmora::content
