#pragma once

namespace velmora {
class ActivateElevatorUIButton;
class GameObject;
class LevelUpPanel;
struct LevelUpDatabase;
}  // namespace velmora

namespace velmora::content {

/// The HUD's pop-ups and the buttons they need: the level-up pop-up, the elevator button it announces to (hidden
/// until the elevator opens), the help button (hidden until the game state asks for it), and the debug menu with its
/// corner button (shown only when the tunables ask for it).
void AddPanels(GameObject& hudCanvas, const LevelUpDatabase& levelUps);

/// What each level of a floor brings, by the index of the level completed: what the next level opens, and at the
/// last level the floor above.
const LevelUpDatabase& GroundFloorLevelUps();
const LevelUpDatabase& SecondFloorLevelUps();
const LevelUpDatabase& ThirdFloorLevelUps();
const LevelUpDatabase& FourthFloorLevelUps();

/// A round button on the right side, switched off, with its badge switched off too.
ActivateElevatorUIButton& AddElevatorButton(GameObject& hudCanvas);
/// Full screen, switched off until a level is completed.
LevelUpPanel& AddLevelUpPopup(GameObject& hudCanvas, ActivateElevatorUIButton& elevator,
                              const LevelUpDatabase& rewards);
void AddDebugMenu(GameObject& hudCanvas);

}  // namespace velmora::content
