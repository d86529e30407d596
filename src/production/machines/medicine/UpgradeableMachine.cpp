/*
 * Applies work-speed upgrades to a machine, once on the first frame and again at each level-up, by
 * changing its work time and animation speed together.
 */
#include "production/machines/medicine/UpgradeableMachine.h"

#include "core/upgrades/UpgradeController.h"
#include "engine/animation/Animator.h"

namespace velmora {

void UpgradeableMachine::OnCreate() {
    ProductionMachine::OnCreate();
    // Each speed is worked out from this authored time, so repeated checks do not add up.
    m_DefaultWorkingTime = m_WorkingTime;
}

void UpgradeableMachine::OnEnable() {
    ProductionMachine::OnEnable();
    Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &UpgradeableMachine::CheckForUpgrades);
}

void UpgradeableMachine::CheckForUpgrades() {
    for (const UpgradeInfo& upgrade : UpgradeController::Instance()->GetUpgradeInfos(scope_)) {
        if (upgrade.upgradeData.upgradeType == UpgradeType::INCREASE_WORK_SPEED)
            SetWorkingSpeed(upgrade.appliedValue());
    }
}

void UpgradeableMachine::SetWorkingSpeed(float value) {
    // Authored 10 and value 12 give 8 seconds of work and an animator speed of 1.2.
    m_WorkingTime = m_DefaultWorkingTime - (value - m_DefaultWorkingTime);
    if (m_DefaultWorkingTime > 0) m_Animator->SetFloat("WorkingSpeed", value / m_DefaultWorkingTime);
}

}  // namespace velmora
