#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

namespace ui {
class Text;
}

/// The pop-up, on a world label, that tells which level opens a locked room.
class LockPopUp : public Component {
public:
    Required<ui::Text> m_LevelText;
    Required<ui::Text> m_LabelText;

    void ActivatePopUP(const Vec3& position, float level);
    void DisablePopUP();
};

}  // namespace velmora
