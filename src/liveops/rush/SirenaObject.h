#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class EmergencyCallEventManager;
class SirenaManager;

/// The siren in the world: lit while rush hour runs, with a floor pad that invites the player while an event runs,
/// and a volume tagged kTag in which the player is offered rush hour.
class SirenaObject : public Component {
public:
    static constexpr std::string_view kTag = "RushHourPanel";

    /// Where the world popup opens.
    Required<Transform> m_LabelPosition;
    /// The light's animation; it runs only while the siren is lit.
    Ref<Animator> m_Animator;
    Required<GameObject> m_MeshSirena;
    Required<GameObject> m_MeshDefaultSirena;
    Required<GameObject> m_RugPlane;
    Required<SirenaManager> m_SirenaManager;
    Ref<EmergencyCallEventManager> m_EmergencyCallEventManager;

    void ActivateSirena(bool on);
    void ActivateDiactivateRugPlane(bool show);
    /// The player came near: the popup opens while an event runs, rush hour is not bought and no ad buff runs.
    void ActivateWorldPanel();
    void DiActivateWorldPanel();

private:
    void OnCreate() override;
};

}  // namespace velmora
