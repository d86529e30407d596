#pragma once

#include <string_view>

#include "core/upgrades/boosts/SpetcialUpgradeType.h"
#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace velmora {

class Collider;
class MeshRenderer;
class UnlockableItem;

/// A place on the floor where a boost waits to be picked up. It opens once its progression step is bought.
class SpetcialUpgradeObject : public Component {
public:
    /// The tag of the volume in which the player meets the boost.
    static constexpr std::string_view kTag = "SpetcialUpgrade";

    SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
    Required<MeshRenderer> m_MeshFilteSpetcialObject;
    /// The pick-up model, hidden while nothing is on offer.
    Required<GameObject> m_SpetcialUpgradeObject;
    Required<Collider> m_Collider;
    /// None: the spot never opens.
    Ref<UnlockableItem> m_UnlockableItem;
    Required<Transform> m_WorldPanelPosition;
    /// Seconds until the next boost may appear.
    float time = 0;

    Transform& ReturnWorldPanelPosition() const { return *m_WorldPanelPosition; }
    SpetcialUpgradeType ReturnSpetcialUpgradeType() const { return m_SpetcialUpgradeType; }
    bool IsShowingBoost() const { return m_SpetcialObjectActivated; }
    bool IsOpen() const { return m_ActivateObject; }

    /// Whether a boost may be put on show now; opens the spot once its step is bought.
    bool CanActiveSpetcialObject();
    void SetSpetcialObject(MeshPtr mesh, SpetcialUpgradeType type);
    /// Takes the boost off the spot; another may appear `delay` seconds later.
    void ResetSpecObject(float delay);

private:
    void OnCreate() override;
    void ActivateObject();

    bool m_SpetcialObjectActivated = false;
    bool m_ActivateObject = false;
};

}  // namespace velmora
