#include "content/ui/panels/Panels.h"

#include "content/ui/Widgets.h"
#include "content/upgrades/LocalUpgrades.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"

namespace velmora::content {
namespace {

constexpr float kMargin = 14;
constexpr float kElevatorButton = 76;
/// Down the right side, below the counters.
constexpr float kElevatorBelow = -200;

}  // namespace

ActivateElevatorUIButton& AddElevatorButton(GameObject& hudCanvas) {
    ui::Button& button =
        AddIconButton(hudCanvas, "ElevatorButton", ui::Sprite::Emoji("🛗"),
                      {{-kMargin - kElevatorButton / 2, kElevatorBelow}, Vec2{kElevatorButton}, ui::kTopRight});
    GameObject& badge = AddBadge(button);
    badge.SetActive(false);
    auto& elevator = button.gameObject().AddComponent<ActivateElevatorUIButton>();
    elevator.m_NotificationButton = badge;
    // Once pressed, the news of the open floor has been seen.
    button.onClick.Subscribe(elevator, &ActivateElevatorUIButton::DisableNotificationButton);
    button.gameObject().SetActive(false);
    return elevator;
}

void AddPanels(GameObject& hudCanvas) {
    ActivateElevatorUIButton& elevator = AddElevatorButton(hudCanvas);
    AddLevelUpPopup(hudCanvas, elevator, GroundFloorLevelUps());
    AddLocalUpgradePanel(hudCanvas);
    AddDebugMenu(hudCanvas);
}

}  // namespace velmora::content
