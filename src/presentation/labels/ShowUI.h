#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Mover;

/// On the player: shows the labels of what is near. Opening an upgrade station's panel on stopping there, once
/// per visit, comes with the per-floor upgrade stations; each entry and exit already starts a new visit.
class ShowUI : public Component {
public:
    Required<Mover> m_Mover;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool m_PanelActivated = false;
};

}  // namespace velmora
