#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "core/upgrades/boosts/SpetcialUpgradeDatabase.h"

namespace velmora {

class SpetcialUpgradeButtons;
class SpetcialUpgradeObject;
class SpetcialUpgrades;
class SpetcialUpgradesPanels;
class SpetcialUpgradeWorldPanel;

/// Offers the player's boosts at the floor's spots, runs their timers on the server clock and keeps their stages.
/// Every floor saves it under the one identifier kSaveIdentifier.
class SpetcialUpgradesManager : public SingletonBase<SpetcialUpgradesManager>, public ISaveable {
public:
    using SpetcialUpgradeData = SpetcialUpgradeDatabase::SpetcialUpgradeData;

    static constexpr const char* kSaveIdentifier = "SpetcialUpgradesManager";
    static constexpr const char* INDEX = "index";
    static constexpr const char* PREVIOUS_INDEX = "index_Previuos";
    static constexpr const char* ACTIVATION_TIME = "activation_time";
    static constexpr const char* IS_SELECTED = "is_selected";
    static constexpr const char* FIRST_TIME_SHOW_POPUP = "first_time_show_popup";
    /// A taken boost leaves its spot after the taking.
    static constexpr float kActivationDelay = 0.2f;

    std::vector<Ref<SpetcialUpgradeObject>> m_SpetcialUpgradeObjects;
    Required<SpetcialUpgradesPanels> m_SpetcialUpgradePanel;
    Required<SpetcialUpgradeWorldPanel> m_SpetcialUpgradeWorldPanel;
    Required<SpetcialUpgradeButtons> m_SpetcialUpgradeButtons;

    /// A panel's offer was taken, with the stage it was taken at.
    Event<int> m_ActivateSpetcialUpgrade;
    Event<> m_ClosePanel;
    /// A countdown ran out or a switch was turned off.
    Event<SpetcialUpgradeType> m_DisableSpetcialUpgrade;
    /// A switch was turned on.
    Event<SpetcialUpgradeType> m_ActivateSpetcialUpgradeButton;
    /// A store-offer button was pressed.
    Event<SpetcialUpgradeType> m_ActivateSpetcialUpgradeAppleOfferButton;

    static SpetcialUpgradeDatabase& catalogue() { return SpetcialUpgradeDatabase::Shared(); }
    const SpetcialUpgradeData* selected() const { return m_SelectedSpetcialUpgrade; }
    bool IsPanelActivated() const { return m_PanelActivated; }

    // The player's meetings with a spot.
    void ActivateSpetcialUiPanel(SpetcialUpgradeType type, SpetcialUpgradeObject* spot);
    void ActivateSpetcialWorldPanel(SpetcialUpgradeType type, SpetcialUpgradeObject* spot, Transform& position);
    void DiActivateSpetcialWorldPanel();
    /// True when there is no such boost or its panel was shown before.
    bool IsSpetcialUpgradeFirstTimeShow(SpetcialUpgradeType type) const;
    /// The boost was bought in the store: it is on for good, and saved at once.
    void RestorePurchase(SpetcialUpgradeType type);

    SaveState CaptureState() const override;
    /// A boost bought while the application runs stays bought, whatever an older record says.
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Routine LoadWhenClockIsKnown();
    void Load();
    void RefillSpots();
    bool IsOnShow(SpetcialUpgradeType type) const;
    void ActivateSpetcialUpgrade(int stage);
    Routine TurnOn(SpetcialUpgradeData& data, int stage);
    void ResetSpotsOf(SpetcialUpgradeType type);
    /// Ends the other ridden boosts: one rides at a time.
    void EndOtherRides(SpetcialUpgradeType type);
    void ClosePanel();
    void DisableSpetcialUpgrade(SpetcialUpgradeType type);
    void ActivateSpetcialUpgradeButton(SpetcialUpgradeType type);
    void ActivateOfferPanel(SpetcialUpgradeType type);
    void Select(SpetcialUpgradeType type, SpetcialUpgradeObject* spot);

    Ref<SpetcialUpgrades> m_SpetcialUpgrade;
    SpetcialUpgradeData* m_SelectedSpetcialUpgrade = nullptr;
    Ref<SpetcialUpgradeObject> m_SpetcialUpgradeObject;
    bool m_FirstTime = true;
    bool m_NoSpetcialUpgradesLeft = false;
    bool m_PanelActivated = false;
};

}  // namespace velmora
