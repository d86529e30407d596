#include "content/floor/SecondFloor.h"

#include "content/audio/Audio.h"
#include "content/building/Building.h"
#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/floor/GroundFloor.h"
#include "content/kit/Kit.h"
#include "content/labels/Labels.h"
#include "content/liveops/AdWarning.h"
#include "content/liveops/Elevator.h"
#include "content/liveops/Offers.h"
#include "content/liveops/OfflineEarnings.h"
#include "content/player/Player.h"
#include "content/props/Props.h"
#include "content/ui/Hud.h"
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
constexpr float kPadFront = 1.2f;

const BuildingPlan& Plan() {
    static const BuildingPlan plan{
        .accent = kBlue,
        .rooms = {{.id = "Hall", .area = {-10, -6, 10, 10}, .color = kBlue}},
        .decor =
            {
                {kPalm, {-9.2f, 9.2f}},
                {kPalm, {9.2f, 9.2f}},
                {kWaterCooler, {3.2f, 9.4f}},
                {kHeartPoster, {-4, 10}},
                {kPlant, {-9.2f, -5.2f}},
                {kPlant, {9.2f, -5.2f}},
            },
    };
    return plan;
}

/// A piece of furniture sold on a pad in front of it.
Fixture OnSale(const Prop& prop) {
    return [&prop](Site& site) {
        const MeshPtr model = Cached(prop.model, kBlue);
        Furniture(model, prop.footprint,
                  Sale{.label = LabelEnum::ExpandLabel, .icon = model, .padAt = {0, 0, -kPadFront}})(site);
    };
}

}  // namespace

const StepTable& SecondFloorSteps() {
    static const StepTable table{
        {.steps = {{.site = "HallSofa", .price = 20}, {.site = "HallTable", .price = 30}}},
    };
    return table;
}

void BuildSecondFloor(GameObject& root) {
    AddAudio(root);
    GameObject& hud = AddHud(root);
    AddLabels(root);
    Floor floor(root, kNumber);
    AddUpgradeController(root, floor.SaveId("UpgradeController"));
    floor.Place("HallSofa", "Hall", {-6, 0, 1}, -90, OnSale(kSofa));
    floor.Place("HallTable", "Hall", {6, 0, 1}, 90, OnSale(kCoffeeTable));
    AddBuilding(root, Plan(), kStoreysBelow, [&floor](const std::string& key) -> EventList& {
        return floor.Get<UnlockRoom>(key).m_ActivationEvent;
    });
    AddProgression(floor, SecondFloorSteps());
    AddElevator(floor, hud, kElevatorAt, kElevatorFacing);
    AddOfflineEarnings(floor, "HallSofa");
    AddAdWarning(hud);
    floor.Place("Player", "", kPlayerStart, 0, Player());
    AddGameState(root, *hud.GetComponent<UIManager>());
    AddOffers(root, kNumber);
    floor.FinishWiring();
}

}  // namespace velmora::content
