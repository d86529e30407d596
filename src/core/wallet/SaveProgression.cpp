/*
 * Holds cash, tickets and gems, each as a real amount, which is saved, and a shown amount, which
 * the HUD displays. Change moves both at once. Reward moves and saves only the real one, after
 * which the text methods let the shown one catch up, by an amount or all the way. Some changes
 * save at once, while others wait for a later save, such as the one on pause.
 */
#include "core/wallet/SaveProgression.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/UIManager.h"

namespace velmora {
namespace {

int SaturatedSum(int value, std::int64_t amount) {
    // The sum is made in 64 bits and held at the int limits instead of wrapping: 2147483600 plus
    // 100 gives 2147483647.
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value + amount, kLowest, kHighest));
}

}  // namespace

SaveProgression::Balance SaveProgression::Cash() {
    return {"MoneyCount", &UIManager::MoneyTextUpdate};
}

SaveProgression::Balance SaveProgression::Tickets() {
    return {"TicketCount", &UIManager::TicketTextUpdate};
}

SaveProgression::Balance SaveProgression::Gems() {
    return {"GemCount", &UIManager::GemTextUpdate};
}

void SaveProgression::Show(Balance& balance, int value) {
    balance.shown = value;
    if (UIManager* hud = m_UiManager) (hud->*balance.counter)(value);
}

void SaveProgression::Change(Balance& balance, std::int64_t amount) {
    balance.real = SaturatedSum(balance.real, amount);
    // Both move by the same amount, so a reward not yet shown stays pending: real 150 and shown
    // 100 become 120 and 70 after spending 30.
    Show(balance, SaturatedSum(balance.shown, amount));
}

void SaveProgression::Reward(Balance& balance, int amount) {
    balance.real = SaturatedSum(balance.real, amount);
    Save();
}

void SaveProgression::AddMoney(int amount) {
    Change(cash_, amount);
    m_DrawPurcharePath.Raise();
}

void SaveProgression::AddMoneyInstantSave(int amount) {
    Reward(cash_, amount);
    m_DrawPurcharePath.Raise();
}

void SaveProgression::AddMoneyText(int amount) {
    Show(cash_, SaturatedSum(cash_.shown, amount));
    m_DrawPurcharePath.Raise();
}

void SaveProgression::UpdateMoneyText() {
    Show(cash_, cash_.real);
    m_DrawPurcharePath.Raise();
}

void SaveProgression::RemoveMoney(int amount) {
    // Widened before the sign is turned, since the lowest int has no positive int counterpart.
    // Nothing is saved here; IncreaseUpgradeLevel saves the wallet afterwards, together with the
    // level bought.
    Change(cash_, -std::int64_t{amount});
}

void SaveProgression::AddTicket(int amount) {
    Change(tickets_, amount);
    Save();
}

void SaveProgression::AddTicketInstantSave(int amount) {
    Reward(tickets_, amount);
}

void SaveProgression::AddTicketText(int amount) {
    Show(tickets_, SaturatedSum(tickets_.shown, amount));
}

void SaveProgression::UpdateTicketText() {
    Show(tickets_, tickets_.real);
}

void SaveProgression::RemoveTicket(int amount) {
    Change(tickets_, -std::int64_t{amount});
    Save();
}

void SaveProgression::AddGem(int amount) {
    Change(gems_, amount);
    Save();
}

void SaveProgression::AddGemInstantSave(int amount) {
    Reward(gems_, amount);
}

void SaveProgression::AddGemText(int amount) {
    Show(gems_, SaturatedSum(gems_.shown, amount));
}

void SaveProgression::UpdateGemText() {
    Show(gems_, gems_.real);
}

void SaveProgression::RemoveGem(int amount) {
    Change(gems_, -std::int64_t{amount});
}

SaveState SaveProgression::CaptureState() const {
    // Shown amounts are left out, so a reward still pending on the HUD is kept in the save and
    // appears in full after a restore.
    return {{cash_.saveKey, cash_.real}, {tickets_.saveKey, tickets_.real}, {gems_.saveKey, gems_.real}};
}

void SaveProgression::RestoreState(const SaveState& state) {
    // A record of an older game may lack a currency, which then keeps what it has, HUD counter and all. A bad value
    // throws here, before anything changes, and the whole wallet keeps what it has.
    const std::pair<Balance*, std::optional<int>> restored[] = {
        {&cash_, Read(state, cash_)}, {&tickets_, Read(state, tickets_)}, {&gems_, Read(state, gems_)}};
    for (const auto& [balance, value] : restored) {
        if (!value) continue;
        balance->real = *value;
        Show(*balance, *value);
    }
}

std::optional<int> SaveProgression::Read(const SaveState& state, const Balance& balance) {
    if (!state.Has(balance.saveKey)) return std::nullopt;
    return state.GetInt(balance.saveKey);
}

void SaveProgression::OnPause(bool paused) {
    // Catches changes that do not save themselves, such as AddMoney and RemoveGem.
    if (paused) Save();
}

}  // namespace velmora
