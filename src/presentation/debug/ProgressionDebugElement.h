#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

class GameProgressionManager;
struct ProgressLabel;

namespace ui {
class Image;
}

/// The debug list of the floor's steps. Pressing a row wipes the save and sets the floor to that step.
class ProgressionDebugElement : public Component {
public:
    /// A ui::Button and ui::Image on its root, and child texts named ProgressId, ProgressTag and ProgressCost.
    Prefab rowTemplate;
    /// Found in the scene when not set.
    Ref<GameProgressionManager> progressionManager;
    /// The list, which is shown and hidden; and where in it the rows go, when not directly below it.
    Required<GameObject> contentBlock;
    Ref<Transform> rowHolder;

    /// Opens or closes the list.
    void OnButtonPressed();

private:
    void OnFirstFrame() override;

    void BuildRows();
    ui::Image& AddRow(const ProgressLabel& step);
    void JumpTo(int id, ui::Image& row);

    std::vector<Ref<GameObject>> progressButtons;
    Ref<ui::Image> lastPressedButton;
    int lastid = 0;
    bool isOpen = false;
};

}  // namespace velmora
