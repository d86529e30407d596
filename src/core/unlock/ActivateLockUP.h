#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Label;
class LockPopUp;

/// The pop-up over a locked room that tells at which level it opens.
class ActivateLockUP : public Component {
public:
    LabelEnum m_LabenEnum{};
    int m_Level = 0;
    Ref<Transform> m_PositionLabel;

    void ActivateLabel();
    void DisableLabel();

private:
    void OnCreate() override;

    Ref<Label> m_Label;
    Ref<LockPopUp> m_LockPopUp;
};

}  // namespace velmora
