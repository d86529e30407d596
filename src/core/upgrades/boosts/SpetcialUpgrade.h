#pragma once

#include <vector>

#include "core/upgrades/boosts/SpetcialUpgradeType.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameObject;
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
    /// The standing and walking set while the boost lasts; none keeps the usual one.
    AnimationSet m_DefaultSpetcialAnim;
    AnimationSet m_PuchMedicalStretcialSpetcialAnim;
    AnimationSet m_CleanTrashSpetcialAnim;
    /// Where the carry stack rides while the boost lasts.
    Vec3 m_MedicineHolderVector{};
    /// The vehicle or gadget on the player, shown while the boost lasts.
    Ref<GameObject> m_SpetcialObject;

    bool ridden() const { return m_UpgradeScopteType == UpgradeScopeType::Movement; }
};

}  // namespace velmora
