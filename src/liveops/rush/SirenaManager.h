#pragma once

#include <functional>
#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "liveops/rush/SingleListener.h"

namespace velmora {

class EmergencyCallEventManager;
class LocalWorkerUpgrade;
class RushHourWorldPanel;

/// Rush hour: the floor's staff work faster for a while after a rewarded ad, or during every emergency-call event
/// once the product is bought. All its times are seconds of the server clock.
class SirenaManager : public SingletonBase<SirenaManager>, public ISaveable {
public:
    /// One record for every floor: a rush hour bought or watched on one floor holds on all.
    static constexpr const char* kSaveIdentifier = "SirenaManager";
    static constexpr const char* IS_BOUGHT = "is_bought";
    static constexpr const char* SIRENA_ACTIVATION_TIME = "sirena_activation_time";

    /// The workers that rush hour speeds up.
    std::vector<Ref<LocalWorkerUpgrade>> m_LocalWorkerUpgrade;
    Ref<RushHourWorldPanel> m_RushHourWorldPanel;
    Ref<EmergencyCallEventManager> m_EmergencyCallEventManager;

    /// Shows (with the seconds left) or hides the HUD countdown of an ad-bought buff.
    SingleListener<bool, int> m_RushHourButtonActivation;
    SingleListener<> m_RushHourOfferPanel;
    /// The siren's look, and its floor pad.
    SingleListener<bool> m_ActivateSirena;
    SingleListener<bool> m_ActivateRugPlane;

    bool IsBought() const { return m_IsBought; }
    bool GetIsBoughtSirena() const { return m_IsBought; }
    bool GetIsSirenaActive() const { return m_IsSirenaActive; }
    RushHourWorldPanel* GetRushHourWorldPanel() const { return m_RushHourWorldPanel; }
    int activationTime() const { return m_SirenaActivationTime; }

    void ActivateStafBuff();
    void DiActivateStafBuff();

    /// The event panel's ad: the buff and then `completion`, once the ad has been watched. Refused while the
    /// server clock is unknown, so that no ad is spent on a buff that could not be timed.
    void WatchAdToGetBuff(std::function<void()> completion);
    /// Starts an ad-bought buff; one already running is not extended. Refused while the server clock is unknown.
    void WatchAddBuffActivation();
    void WatchAddBuffDiActivation();
    bool IsWatchAddBuffEnded() const;
    /// May be negative.
    int GetTimeLeft() const;

    /// The purchase: from now on rush hour comes with every event. The caller switches the workers.
    void SaveIsBought();
    void ActivateRushHourOffer();
    /// Never shown once bought.
    void ActivateRugPlane(bool show);

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnFirstFrame() override;

    /// The first-frame resume, on the first frame on which the clock is known.
    Routine Resume();
    /// Ends the ad-bought buff once its time is up; looks once a second.
    Routine OneSecondCheck();
    bool IsEventEnded() const;

    RoutineHandle m_Check;
    bool m_IsBought = false;
    bool m_IsSirenaActive = false;
    int m_SirenaActivationTime = 0;
};

}  // namespace velmora
