#pragma once

#include <cstdint>
#include <optional>

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class UIManager;

/// The wallet. Each currency has a real value, which is saved, and a shown value, which follows it as icons land on
/// the HUD. Nothing can be spent while the two differ, so a purchase never races a fly-in.
///
///     Return...          what can be spent now
///     Add...             earned in play: both values rise
///     Add...InstantSave  a reward: the real value rises and is saved; the caller then sends icons
///     Add...Text         a reward's icon has landed: the shown value rises
///     Update...Text      the shown value catches up
///
/// Sums saturate at the limits of int rather than wrap.
class SaveProgression : public Component, public ISaveable {
public:
    /// The identifier of the wallet's SaveableEntity on every floor: all floors share one wallet.
    static constexpr const char* kSaveIdentifier = "Wallet";

    /// Raised when cash has come in.
    static inline Event<> m_DrawPurcharePath;

    Ref<UIManager> m_UiManager;

    int money() const { return cash_.real; }
    int ReturnMoney() const { return cash_.spendable(); }
    void AddMoney(int amount);
    void AddMoneyInstantSave(int amount);
    void AddMoneyText(int amount);
    void UpdateMoneyText();
    /// Does not save: the buyer saves the wallet together with what was bought.
    void RemoveMoney(int amount);

    int tickets() const { return tickets_.real; }
    int ReturnTicket() const { return tickets_.spendable(); }
    void AddTicket(int amount);
    void AddTicketInstantSave(int amount);
    void AddTicketText(int amount);
    void UpdateTicketText();
    void RemoveTicket(int amount);

    int gems() const { return gems_.real; }
    int ReturnGem() const { return gems_.spendable(); }
    void AddGem(int amount);
    void AddGemInstantSave(int amount);
    void AddGemText(int amount);
    void UpdateGemText();
    /// Does not save, like RemoveMoney.
    void RemoveGem(int amount);

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    struct Balance {
        const char* saveKey;
        void (UIManager::*counter)(int value);
        int real = 0;
        int shown = 0;

        int spendable() const { return real == shown ? real : 0; }
    };

    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }

    /// Sets the shown value and hands it to the HUD.
    void Show(Balance& balance, int value);
    /// Moves both values by the same amount, so that icons still in flight keep their share of the gap.
    void Change(Balance& balance, std::int64_t amount);
    /// The real value only, saved at once; the shown value follows as the reward's icons land.
    void Reward(Balance& balance, int amount);

    /// The stored value of that currency, or none when the record has no key for it.
    static std::optional<int> Read(const SaveState& state, const Balance& balance);

    static Balance Cash();
    static Balance Tickets();
    static Balance Gems();

    Balance cash_ = Cash(), tickets_ = Tickets(), gems_ = Gems();
};

}  // namespace velmora
