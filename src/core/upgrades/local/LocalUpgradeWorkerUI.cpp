/*
 * Keeps one bar per upgrade kind on a worker's label and pops that label in and out. An update
 * goes to the kind's bar if there is one; otherwise a bar is built, given its icon and level, and
 * added to the list that later updates search. The same list decides whether the label can appear:
 * while it is empty, showing and hiding do nothing.
 */
#include "core/upgrades/local/LocalUpgradeWorkerUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/tween/Pop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

ui::Sprite LocalUpgradeWorkerUiData::ReturnUpgradeTypeImage(UpgradeType type) const {
    const auto row = std::ranges::find(m_LocalUpgradeTypeImageList, type, &LocalUpgradeTypeImage::upgradeType);
    return row == m_LocalUpgradeTypeImageList.end() ? ui::Sprite{} : row->upgradeIcon;
}

void LocalUpgradeShowBar::InitLocalUpgrade(UpgradeType type, const ui::Sprite& icon, int level) {
    m_UpgradeType = type;
    if (m_LocalUpgradeImage) m_LocalUpgradeImage->sprite = icon;
    UpdateLevelText(level);
}

void LocalUpgradeShowBar::UpdateLevelText(int level) {
    // Levels come in counted from 0, so an upgrade at level 0 reads "LVL1".
    shownLevel_ = level + 1;
    if (m_LocalUpgradeLevelText) m_LocalUpgradeLevelText->SetText(fmt::format("LVL{}", shownLevel_));
}

LocalUpgradeShowBar* LocalUpgradeWorkerUI::BarOf(UpgradeType type) const {
    for (const Ref<LocalUpgradeShowBar>& bar : m_LocalUpgradeUiBarList) {
        if (bar && bar->ReturnUpgradeType() == type) return bar.get();
    }
    return nullptr;
}

void LocalUpgradeWorkerUI::UpdateLocalUpgradeUI(UpgradeType type, int level) {
    if (LocalUpgradeShowBar* bar = BarOf(type)) return bar->UpdateLevelText(level);
    Transform* holder = m_LocalUpgradeUiBarHolder ? m_LocalUpgradeUiBarHolder.get() : &transform();
    GameObject& made =
        Instantiate("UpgradeBar", m_LocalUpgradeUIBar ? m_LocalUpgradeUIBar : Prefab([](GameObject&) {}), holder);
    auto* bar = made.GetComponent<LocalUpgradeShowBar>();
    // A prefab without the component still gets one, since the lines below need a bar to fill and
    // list.
    if (!bar) bar = &made.AddComponent<LocalUpgradeShowBar>();
    bar->InitLocalUpgrade(type, m_LocalUpgradeWorkerUiData.ReturnUpgradeTypeImage(type), level);
    m_LocalUpgradeUiBarList.emplace_back(bar);
    // Holds only as the second bar is added, so later bars leave the cards alone.
    if (BarCount() == 2) {
        if (m_Background1Slot) m_Background1Slot->SetActive(false);
        if (m_Background2Slot) m_Background2Slot->SetActive(true);
    }
}

void LocalUpgradeWorkerUI::LabelActivation() {
    // m_Activated keeps a repeated call from starting the animation again.
    if (m_LocalUpgradeUiBarList.empty() || m_Activated) return;
    m_Activated = true;
    PopIn(transform());
}

void LocalUpgradeWorkerUI::DisableLabel() {
    if (m_LocalUpgradeUiBarList.empty() || !m_Activated) return;
    m_Activated = false;
    PopOut(transform());
}

int LocalUpgradeWorkerUI::ShownLevel(UpgradeType type) const {
    const LocalUpgradeShowBar* bar = BarOf(type);
    return bar ? bar->shownLevel() : 0;
}

}  // namespace velmora
