#pragma once

#include <vector>

#include "core/upgrades/boosts/SpetcialUpgradeType.h"
#include "engine/animation/AnimatorController.h"

namespace velmora {

enum class DiagnozeType;

/// How one boost shows on the player.
struct SpetcialUpgrade {
    /// Ridden boosts exclude each other.
    enum class UpgradeScopeType { Movement, Other };

    /// The poses that serving one kind of station takes while the boost lasts.
    struct DiagnozeSpetcialAnimations {
        DiagnozeType m_DiagnozeType{};
        std::vector<AnimationSet> m_DiagnozeSpetcialAnim;
    };

    SpetcialUpgradeType m_UpgradeType{};
    UpgradeScopeType m_UpgradeScopteType = UpgradeScopeType::Other;
    /// The carrying set while the boost lasts; none keeps the usual one.
    AnimationSet m_HoldMedicineSpetcialAnim;
    std::vector<DiagnozeSpetcialAnimations> m_DiagnozeSpetcialAnim;

    bool ridden() const { return m_UpgradeScopteType == UpgradeScopeType::Movement; }
};

}  // namespace velmora
