#pragma once

namespace velmora {

/// Reads global upgrades: on its first frame, and at every UpgradeController::OnUpgradeLevelUp.
class IUpgradeable {
public:
    virtual void CheckForUpgrades() = 0;

protected:
    ~IUpgradeable() = default;
};

}  // namespace velmora
