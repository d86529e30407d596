#pragma once

#include "engine/core/Component.h"

namespace velmora {

class SirenaManager;
class UITextTimer;

/// The HUD's countdown of a rush hour bought with an ad.
class RushHourWatchAddBuffTimer : public Component {
public:
    Required<GameObject> m_WatchAdBuff;
    Required<UITextTimer> m_UITextTimer;
    Required<SirenaManager> m_SirenaManager;

    void ActivateDiactivateWatchAdBuffTime(bool show, int seconds);

private:
    void OnCreate() override;
};

}  // namespace velmora
