#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// A box of explanation that takes the place of the button that opens it.
class InfoBox : public Component {
public:
    Required<GameObject> m_Button;

    void LabelActivation();
    void DisableLabel();

private:
    bool m_Activated = false;
};

}  // namespace velmora
