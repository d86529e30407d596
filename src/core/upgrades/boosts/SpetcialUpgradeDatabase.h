#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/upgrades/boosts/SpetcialUpgradeType.h"
#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/ui/Sprite.h"

namespace velmora {

/// The boosts on offer and where each stands. One catalogue serves every floor while the application runs, so a
/// boost taken on one floor is still running on the next.
struct SpetcialUpgradeDatabase {
    /// The offer stages of a boost.
    static constexpr int kFreeStage = 0;
    static constexpr int kAdStage = 1;
    static constexpr int kBoughtStage = 2;

    struct SpetcialUpgradeData {
        ui::Sprite m_SpetcialUpgradeSprite;
        ui::Sprite m_SpetcialUpgradeFreeSprite;
        ui::Sprite m_SpetcialUpgradeWorldPanelSprite;
        SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
        /// The model on a world spot.
        MeshPtr m_SpetcialUpgradeMesh;
        /// The prefix of its saved keys.
        std::string m_SpetcialUpgradeDataName;
        std::string m_SpetcialUpgradeDescription;
        std::string m_SpetcialUpgradeHeaderName;
        std::string m_SpetcialUpgradeWorldHeaderName;
        /// Seconds of the free take, and of each take after an ad.
        int m_SpetcialUpgradeActivationTime = 60;
        int m_SpetcialUpgradeAfterAdsActivationTime = 600;

        int m_ActivationIndex = kFreeStage;
        /// The stage that the running activation was taken at.
        int m_ActivationPreviuosIndex = kFreeStage;
        /// Server seconds at which the running timed activation began; 0 when none runs.
        int m_ActivationTime = 0;
        bool m_IsActive = false;
        bool m_DisableOffer = false;
        bool m_FirstTimeShowPopUp = false;

        /// How long an activation taken at that stage lasts.
        int Duration(int stage) const {
            return stage == kAdStage ? m_SpetcialUpgradeAfterAdsActivationTime : m_SpetcialUpgradeActivationTime;
        }
        bool bought() const { return m_ActivationIndex >= kBoughtStage; }
        /// It may appear on a spot now.
        bool offerable() const { return !bought() && !m_IsActive && !m_DisableOffer; }
    };

    std::vector<SpetcialUpgradeData> m_SpetcialUpgradeData;
    RandomStream rand;

    /// The application's one catalogue.
    static SpetcialUpgradeDatabase& Shared();

    SpetcialUpgradeData* ReturnSpetcialUpgrade(SpetcialUpgradeType type);
    /// That boost, when it may appear on a spot now.
    SpetcialUpgradeData* ReturnScooterSpetcialUpgrade(SpetcialUpgradeType type);
    /// A random boost among those that may appear on a spot now, less those that `skip` names.
    SpetcialUpgradeData* ReturnFreeSpetcialUpgrade(const std::function<bool(SpetcialUpgradeType)>& skip = {});
    /// Whether some boost can still be offered, now or once it ends.
    bool IsSpetcialUpgrades() const;
};

}  // namespace velmora
