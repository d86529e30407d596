/*
 * Fills one upgrade row from a LocalUpgradeInfo and reports presses of its button. The row buys
 * nothing itself: it raises the event given at initialization with the upgrade's label, and the
 * owner answers by initializing the row again. Later changes of cash need only
 * UpdateUpgradeButton.
 */
#include "core/upgrades/local/LocalUpgradeButton.h"

#include <fmt/format.h>

#include "core/upgrades/local/LocalUpgradeInfo.h"
#include "core/wallet/Helper.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kBumpScale = 1.05f;
constexpr float kBumpSeconds = 0.2f;
constexpr float kSettleSeconds = 0.3f;

// Both helpers skip an unassigned reference, so a row may lack any of its texts or holders.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const Ref<ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

/// A percentage upgrade shows the percent it adds; `prefix` marks a gain.
std::string ValueText(const UpgradeData& data, int level, const char* prefix) {
    // The g format drops trailing zeros: 20.0 with "+" gives "+20%". A plain value ignores the
    // prefix.
    const float value = data.GetValueForLevel(level);
    return data.percentage() ? fmt::format("{}{:g}%", prefix, value) : fmt::format("{:g}", value);
}

}  // namespace

// May be called repeatedly on the same row. The event's address is kept, so the event must outlive
// the row's use of it.
void LocalUpgradeButton::InitLocalUpgradeButton(Event<const std::string&>& upgrade, const LocalUpgradeInfo& info,
                                                int playerMoney) {
    const UpgradeData& data = info.GetUpgradeData();
    const int level = info.GetCurrentLevel();
    gameObject().SetActive(true);
    Write(m_UpgradeNameText, data.upgradeDescription);
    if (m_UpgradeIcon) m_UpgradeIcon->sprite = data.upgradeIcon;
    // Levels are stored from 0 and shown from 1.
    Write(m_LevelText, fmt::format("lvl{}", level + 1));
    m_UpgradeButton = &upgrade;
    m_UpgradeLabelName = data.upgradeLabel;

    const bool max = info.IsMaxLevel();
    Show(m_BuyButtonHolder, !max);
    Show(m_ValueTextsHolder, !max);
    Show(m_MaxHolder, max);
    // The last level has no next value or price to show, so the rest is skipped.
    if (max) {
        Write(m_MaxValueText, ValueText(data, level, "+"));
        return;
    }
    UpdateUpgradeButton(playerMoney >= info.GetUpgradePrice());
    Write(m_PriceText, Helper::FormatNumber(info.GetUpgradePrice()));
    Write(m_PriceCantAffordText, Helper::FormatNumber(info.GetUpgradePrice()));
    Write(m_CurrentValueText, ValueText(data, level, ""));
    Write(m_NextValueText, ValueText(data, level + 1, "+"));
}

void LocalUpgradeButton::UpdateUpgradeButton(bool haveMoney) {
    Show(m_CantAffordBackground, !haveMoney);
}

void LocalUpgradeButton::UpgradeParticals() {
    if (m_UpgradeParticals) m_UpgradeParticals->Play();
    // Stops a bump still running, so quick purchases don't leave two tweens pulling at the scale.
    tween::Kill(transform());
    tween::Sequence(*this)
        .Append(tween::Scale(transform(), kBumpScale, kBumpSeconds).SetEase(Ease::OutCubic))
        .Append(tween::Scale(transform(), 1, kSettleSeconds).SetEase(Ease::InBack));
}

// Does nothing until the row has been initialized.
void LocalUpgradeButton::UpgradeButton() {
    if (m_UpgradeButton) m_UpgradeButton->Raise(m_UpgradeLabelName);
}

}  // namespace velmora
