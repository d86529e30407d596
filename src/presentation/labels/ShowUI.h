#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Mover;

/// On the player: shows the labels of what is near, and opens an upgrade station's panel on stopping there, once
/// per visit; each entry and exit starts a new visit.
class ShowUI : public Component {
public:
    Required<Mover> m_Mover;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool m_PanelActivated = false;
};

}  // namespace velmora
