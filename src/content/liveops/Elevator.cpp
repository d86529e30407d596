#include "content/liveops/Elevator.h"

#include <algorithm>

#include <string>

#include "content/floor/Floor.h"
#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/HospitalExits.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"
#include "production/elevator/Elevator.h"
#include "production/elevator/ElevatorPanel.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kInside = 2.2f;
constexpr float kWall = 0.16f;
constexpr float kHeight = 2.7f;
constexpr float kHalf = kInside / 2 + kWall;
/// Where patients step out of the cabin and wait to go down, in front of it.
constexpr Vec3 kArrival{0.6f, 0, 2.0f};
constexpr Vec3 kLeaving{-0.6f, 0, 2.0f};

constexpr Vec2 kPanelSize{460, 620};
constexpr Vec2 kRowSize{410, 116};

/// How far the roof reaches forward from the back wall. The camera looks down from the front, so a full roof would
/// hide whoever stands inside: the front half stays open above, and the display hangs from the roof's front edge.
constexpr float kRoofDepth = kInside / 2;

/// A steel cabin, open at the front (+Z) with its doors slid aside, and the floor display under the roof's edge.
Model CabinModel(Color accent) {
    const float mid = kHeight / 2;
    const float back = -kInside / 2 - kWall;
    const float roofFront = back + kWall + kRoofDepth;
    constexpr float kRoofThickness = 0.3f;
    constexpr float kBandHeight = 1.4f;
    Model model;
    model.RoundBox({kInside, 0.06f, kInside}, 0.02f, kSilver, {0, 0.03f, 0})
        .RoundBox({2 * kHalf, kHeight, kWall}, 0.04f, kSteel, {0, mid, -kInside / 2 - kWall / 2})
        .RoundBox({2 * kHalf, kRoofThickness, kRoofDepth + kWall}, 0.05f, kSteel,
                  {0, kHeight + kRoofThickness / 2, (back + roofFront) / 2});
    model.AddMirrored(
        Model()
            .RoundBox({kWall, kHeight, kInside}, 0.04f, kSteel, {kInside / 2 + kWall / 2, mid, 0})
            // The doors, slid open behind the side walls' front edges.
            .RoundBox({0.5f, kHeight - 0.1f, 0.06f}, 0.02f, kSilver, {kInside / 2 - 0.1f, mid, kInside / 2 + 0.04f})
            .Box({0.04f, 1.6f, 0.02f}, Lighter(kSteel), {kInside / 2 - 0.02f, 1.2f, kInside / 2 + 0.08f})
            // The accent band round the outside of the side wall.
            .RoundBox({0.04f, 0.12f, kInside + 0.02f}, 0.02f, accent, {kHalf + 0.01f, kBandHeight, 0}));
    // A handrail along the back, the accent band behind it, the call buttons.
    model.Rod({-0.8f, 0.95f, -kInside / 2 + 0.08f}, {0.8f, 0.95f, -kInside / 2 + 0.08f}, 0.03f, kSilver)
        .RoundBox({2 * kHalf + 0.02f, 0.12f, 0.04f}, 0.02f, accent, {0, kBandHeight, -kInside / 2 + 0.01f})
        .Slab({0.22f, 0.4f, 0.05f}, 0.03f, kSlate, {kHalf + 0.2f, 1.2f, kInside / 2 + kWall})
        .Sphere(0.05f, kStar, {kHalf + 0.2f, 1.3f, kInside / 2 + kWall + 0.03f})
        .Sphere(0.05f, kCash, {kHalf + 0.2f, 1.1f, kInside / 2 + kWall + 0.03f});
    // The display: arrows up and down on a dark screen.
    const float screen = kHeight + kRoofThickness / 2;
    model.Slab({0.9f, 0.26f, 0.05f}, 0.05f, kScreen, {0, screen, roofFront + 0.02f})
        .Unlit()
        .Polygon({{-0.08f, -0.06f}, {0.08f, -0.06f}, {0, 0.07f}}, kCash, {-0.18f, screen, roofFront + 0.05f}, kToCamera)
        .Polygon({{-0.08f, 0.06f}, {0, -0.07f}, {0.08f, 0.06f}}, kEmergency, {0.18f, screen, roofFront + 0.05f},
                 kToCamera)
        .Shadow({2 * kHalf + 0.2f, kInside + 0.3f});
    return model;
}

/// Walls for the navigation mesh: the back and both sides; the front stays open.
void AddCabinWalls(GameObject& cabin) {
    cabin.AddChild("Back", {0, 0, -kInside / 2 - kWall / 2}).AddComponent<NavObstacle>(Vec2{2 * kHalf, kWall});
    for (const float side : {-1.0f, 1.0f}) {
        cabin.AddChild(side < 0 ? "Left" : "Right", {side * (kInside / 2 + kWall / 2), 0, 0})
            .AddComponent<NavObstacle>(Vec2{kWall, kInside});
    }
}

/// One floor's row: its number and name, and what it holds or why it cannot be visited.
Prefab FloorRow() {
    return [](GameObject& root) {
        ui::Rect::Of(root).SetSize(kRowSize);
        ui::Image& outline = AddPlate(root, "Outline", {{}, kRowSize}, kWhite, 20);
        outline.outline = {4, kSilver};
        ui::Button& choose = MakePressable(outline);
        ui::Image& badge = AddPill(outline, "Number", {{48, 0}, {64, 64}, ui::kLeftEdge}, kNavy);
        ui::Text& number = AddHeadline(badge, "Text", "1", {{}, {56, 50}}, 34, Deeper(kNavy));
        ui::Text& name = AddText(outline, "Name", "", {{92, 24}, {200, 36}, ui::kLeftEdge, {0, 0.5f}}, 26);

        GameObject& money = AddPill(outline, "Stored", {{150, -22}, {120, 34}, ui::kLeftEdge}, kInset).gameObject();
        AddIcon(money, "Icon", icons::Cash(), {18, 0}, 30, ui::kLeftEdge);
        ui::Text& stored = AddText(money, "Amount", "0", {{14, 0}, {80, 30}}, 22);
        GameObject& fresh = AddPill(outline, "New", {{130, -22}, {80, 30}, ui::kLeftEdge}, kStar).gameObject();
        AddHeadline(fresh, "Text", "NEW", {{}, {70, 26}}, 20, Deeper(kGold));
        GameObject& lock = AddIcon(outline, "Lock", icons::Lock(), {-48, 0}, 52, ui::kRightEdge).gameObject();

        TextButton byAd = AddAdButton(outline, "CollectByAd", "0", {{-76, 0}, {132, 60}, ui::kRightEdge});
        TextButton byTicket =
            AddButton(outline, "CollectByTicket", "0", {{-76, 0}, {132, 60}, ui::kRightEdge}, kTicket, icons::Ticket());

        auto& button = root.AddComponent<UIFloorButton>();
        button.floorNameLabel = name;
        button.floorNumberLabel = number;
        button.floorCollectRewardCashText = byAd.text;
        button.floorCollectedTickerCashText = byTicket.text;
        button.floorCollectedCashText = stored;
        button.floorButtonOutline = outline;
        button.floorRewardButtonImage = byAd.face;
        button.lockIcon = lock;
        button.moneyText = money;
        button.videoRewardButton = byAd.object;
        button.ticketButton = byTicket.object;
        button.newFloor = fresh;
        button.regularFloorOutline = ui::Sprite(ui::Shape::Box, kWhite);
        button.currentFloorOutline = ui::Sprite(ui::Shape::Box, Lighter(kTeal, 0.6f));
        for (GameObject* hidden : {&money, &fresh, &lock, &byAd.object, &byTicket.object}) hidden->SetActive(false);
        choose.onClick.Subscribe(button, &UIFloorButton::OnButtonSelected);
        byAd.button.onClick.Subscribe(button, &UIFloorButton::OnRewardButtonSelected);
        byTicket.button.onClick.Subscribe(button, &UIFloorButton::OnRewardButtonSelected);
    };
}

ElevatorPanel& AddElevatorPanel(GameObject& hudCanvas) {
    Popup popup = AddPopup(hudCanvas, "ElevatorPanel", "Elevator", kPanelSize, kTeal);
    const float listHeight = kPanelSize.y - kPopupHeader - 24;
    ui::ScrollView& list = AddList(popup.card, "Floors", {{0, -kPopupHeader / 2 - 6}, {kRowSize.x + 10, listHeight}});

    auto& panel = popup.root.AddComponent<ElevatorPanel>();
    panel.allFloorData = {
        {1, "1_Floor", "Emergency"},
        {2, "2_Floor", "Surgery"},
        {3, "3_Floor", "Therapy"},
        {4, "4_Floor", "Children"},
    };
    panel.floorButtonsParent = list.content->transform();
    panel.floorButtonPrefab = FloorRow();
    panel.floorSelectPopup = popup.card;
    panel.bgCanvasGroup = popup.backdrop;
    panel.scrollRect = list;
    popup.close.onClick.Subscribe(panel, &ElevatorPanel::HidePopup);

    // The HUD's elevator button carries the sign that money waits on another floor.
    if (auto* button = hudCanvas.GetComponentInChildren<ActivateElevatorUIButton>()) {
        ui::Image& sign = AddPill(button->gameObject(), "MoneyWaiting", {{-6, 6}, {40, 40}, ui::kBottomLeft}, kWhite);
        AddIcon(sign, "Icon", icons::Cash(), {}, 32);
        sign.gameObject().SetActive(false);
        panel.showCollectRewardButton = sign.gameObject();
    }
    return panel;
}

}  // namespace

void AddElevator(Floor& floor, GameObject& hudCanvas, const Vec3& at, float yaw) {
    ElevatorPanel& panel = AddElevatorPanel(hudCanvas);

    GameObject& cabin = floor.root().AddChild("Elevator", at, yaw);
    // Each floor's cabin wears that floor's accent.
    constexpr Color kAccents[] = {kTeal, kBlue, kLavender, kPeach};
    AddModel(cabin, "Model", Cached(CabinModel, kAccents[std::clamp(floor.number(), 1, 4) - 1]));
    AddCabinWalls(cabin);
    GameObject& inside = cabin.AddChild("Cabin", {0, 0, 0});
    inside.AddComponent<BoxCollider>(Vec3{kInside - 0.4f, 2, kInside - 0.4f}, Vec3{0, 1, 0});
    auto& trigger = inside.AddComponent<ElevatorTrigger>();
    auto& controller = cabin.AddComponent<ElevatorController>();
    controller.elevatorTrigger = trigger;
    controller.elevatorPanel = panel;

    if (auto* button = hudCanvas.GetComponentInChildren<ActivateElevatorUIButton>()) button->m_Elevator = inside;
    auto& points = cabin.AddChild("ElevatorPoints").AddComponent<ElevatorOutInPositions>();
    points.m_InMovePosition = cabin.AddChild("Arrival", kArrival);
    points.m_OutMovePosition = cabin.AddChild("Leaving", kLeaving);
}

}  // namespace velmora::content
