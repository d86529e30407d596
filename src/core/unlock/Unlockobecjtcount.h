#pragma once

#include "engine/core/Component.h"

namespace velmora {

class GameManager;
namespace ui {
class Text;
}

/// A debug text with the object count.
class Unlockobecjtcount : public Component {
public:
    Ref<GameManager> m_GameManager;
    Ref<ui::Text> m_Text;

private:
    void OnEnable() override;
    void ShowCount();
};

}  // namespace velmora
