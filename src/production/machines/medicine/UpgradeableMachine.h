#pragma once

#include "core/upgrades/IUpgradeable.h"
#include "core/upgrades/UpgradeData.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

/// A machine whose work is shortened by the work-speed upgrades of its scope.
class UpgradeableMachine : public ProductionMachine, public IUpgradeable {
public:
    void CheckForUpgrades() override;
    /// Whose cards it reads.
    UpgradeScopeType scope() const { return scope_; }
    /// `value` is in seconds: each one above the authored work time takes a second off the work.
    void SetWorkingSpeed(float value);

protected:
    using Scope = UpgradeScopeType;

    UpgradeableMachine(Scope scope, const MachineCycle& cycle) : ProductionMachine(cycle), scope_(scope) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { CheckForUpgrades(); }

private:
    const Scope scope_;
    float m_DefaultWorkingTime = 0;
};

}  // namespace velmora
