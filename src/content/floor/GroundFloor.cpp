#include "content/floor/GroundFloor.h"

#include "content/audio/Audio.h"
#include "content/building/Building.h"
#include "content/floor/Floor.h"
#include "content/kit/Palette.h"
#include "content/player/Player.h"
#include "content/props/Props.h"
#include "content/ui/Hud.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace props;

constexpr int kNumber = 1;
constexpr Vec3 kPlayerStart{0, 0, -3};

const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kTeal,
        .rooms =
            {
                {.id = "Lobby", .area = {-9, -6, 9, 5}, .color = kTeal},
                {.id = "Ward", .area = {-9, 5, 0, 14}, .color = kBlue},
                {.id = "Pharmacy", .area = {0, 5, 9, 14}, .color = kPeach},
            },
        .doorways =
            {
                {.at = {0, -6}, .width = 4, .door = Door::Sliding},
                {.at = {-4.5f, 5}, .width = 3},
                {.at = {4.5f, 5}, .width = 3},
                {.at = {0, 11.5f}, .width = 2.5f},
            },
        .decor =
            {
                // The lobby: somewhere to wait.
                {kSofa, {-6.5f, 2.6f}},
                {kCoffeeTable, {-6.5f, 1.2f}},
                {kSofa, {-3.8f, 2.6f}},
                {kPlant, {-8.2f, 4.2f}},
                {kPlant, {8.2f, 4.2f}},
                {kPalm, {-8.2f, -5.2f}},
                {kPalm, {8.2f, -5.2f}},
                {kWaterCooler, {6.2f, 4.2f}},
                {kVendingMachine, {7.6f, 1.8f}, -90},
                {kRug, {0, -1}},
                {kHeartPoster, {-1.8f, 5}},
                {kEyeChart, {1.8f, 5}},
                {kCrossSign, {-3.4f, -6}},
                // The ward: beds, curtains and what nurses need.
                {kCurtain, {-6, 12.5f}},
                {kDripStand, {-7.8f, 12.8f}},
                {kTrolley, {-2.2f, 12.8f}},
                {kOxygen, {-8.2f, 7}},
                {kWheelchair, {-1.5f, 7}, 30},
                {kMedicineCabinet, {-4.5f, 14}},
                {kPillPoster, {-7, 14}},
                // The pharmacy: shelves of supplies.
                {kRack, {2.2f, 13.2f}},
                {kRack, {4.6f, 13.2f}},
                {kLabBench, {7.4f, 10}, -90},
                {kCabinet, {7.8f, 6.6f}, -90},
                {kSink, {1.2f, 8}, 90},
                {kPallet, {5.5f, 8.2f}},
                {kWallScreen, {7, 14}},
                // Outdoors.
                {kHospitalSign, {3.6f, -7.4f}},
                {kTree, {-11.5f, -4}},
                {kBlossomTree, {-11.5f, 3}},
                {kPine, {-11.5f, 10}},
                {kTree, {11.5f, -4}},
                {kBlossomTree, {11.5f, 4}},
                {kPine, {11.5f, 11}},
                {kBush, {-5, -7.4f}},
                {kFlowerBed, {-2.6f, -7.4f}},
                {kFlowerBed, {2.6f, -7.4f}, 180},
                {kParkBench, {-7.5f, -9.5f}},
                {kStreetLamp, {-9.5f, -12.5f}},
                {kStreetLamp, {9.5f, -12.5f}},
                {kParkedCar, {7, -16}, 90},
                {kFountain, {-14, -9}},
            },
        .grounds =
            {
                {Ground::Pavement, {-30, -14, 30, -12}},
                {Ground::Road, {-30, -20, 30, -14}},
                {Ground::Forecourt, {-4, -12, 4, -6}},
            },
    };
    return plan;
}

}  // namespace

void BuildGroundFloor(GameObject& root) {
    AddAudio(root);
    AddHud(root);
    Floor floor(root, kNumber);
    AddBuilding(root, Plan(), 0, [](const std::string& key) -> EventList& {
        throw std::invalid_argument("Nothing on the ground floor is locked by " + key);
    });
    floor.Place("Player", "", kPlayerStart, 0, Player());
    floor.FinishWiring();
}

}  // namespace velmora::content
