#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class DrawPath;
class GameObject;

/// Shows the player one spot at a time: its arrow, and the guide line, which is held until the lesson is over.
class TutorialPointer {
public:
    /// `arrow` may be none. The line leads to `lineTarget` unless that is none or another lesson holds it.
    void Show(GameObject* arrow, GameObject* lineTarget);
    /// Hides the arrow and gives the line back, if they were shown.
    void Hide();

private:
    Ref<GameObject> arrow_;
    Ref<DrawPath> m_DrawPath;
};

}  // namespace velmora
