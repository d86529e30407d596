#include "content/ui/panels/Panels.h"

#include "content/ui/HudSlots.h"
#include "content/ui/Widgets.h"
#include "content/upgrades/LocalUpgrades.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"
#include "presentation/guidance/HelpButton.h"

namespace velmora::content {
namespace {

/// Flies the camera to the next step and back; it shows itself once the player has bought enough to need it.
void AddHelpButton(GameObject& hudCanvas) {
    SideButton side = AddSideButton(*HudSlots::Get().rightBar, "HelpButton", ui::Sprite::Emoji("🧭"), "Next");
    auto& help = side.object.AddComponent<HelpButton>();
    side.button.onClick.Subscribe(help, &HelpButton::ActivateHelpButton);
    hudCanvas.AddComponent<HelpButtonHolder>().m_HelpButton = side.object;
    side.object.SetActive(false);
}

}  // namespace

ActivateElevatorUIButton& AddElevatorButton(GameObject& /*hudCanvas*/) {
    // With the travel down the right side.
    SideButton side = AddSideButton(*HudSlots::Get().rightBar, "ElevatorButton", ui::Sprite::Emoji("🛗"), "Floors");
    GameObject& badge = AddBadge(side.button);
    badge.SetActive(false);
    auto& elevator = side.object.AddComponent<ActivateElevatorUIButton>();
    elevator.m_NotificationButton = badge;
    side.button.onClick.Subscribe(elevator, &ActivateElevatorUIButton::ShowElevator);
    side.object.SetActive(false);
    return elevator;
}

void AddPanels(GameObject& hudCanvas, const LevelUpDatabase& levelUps) {
    ActivateElevatorUIButton& elevator = AddElevatorButton(hudCanvas);
    AddHelpButton(hudCanvas);
    AddLevelUpPopup(hudCanvas, elevator, levelUps);
    AddLocalUpgradePanel(hudCanvas);
    AddDebugMenu(hudCanvas);
}

}  // namespace velmora::content
