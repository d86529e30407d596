#pragma once

#include <vector>

#include "core/upgrades/UpgradeData.h"
#include "engine/core/GameObject.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The icons of the upgrade kinds that a worker's label shows.
struct LocalUpgradeWorkerUiData {
    struct LocalUpgradeTypeImage {
        ui::Sprite upgradeIcon;
        UpgradeType upgradeType{};
    };

    std::vector<LocalUpgradeTypeImage> m_LocalUpgradeTypeImageList;

    /// The icon of the first row of that kind; none for a kind without a row.
    ui::Sprite ReturnUpgradeTypeImage(UpgradeType type) const;
};

/// One row of a worker's label: an upgrade kind's icon and the level it has reached.
class LocalUpgradeShowBar : public Component {
public:
    Ref<ui::Image> m_LocalUpgradeImage;
    Ref<ui::Text> m_LocalUpgradeLevelText;

    UpgradeType ReturnUpgradeType() const { return m_UpgradeType; }
    int shownLevel() const { return shownLevel_; }

    void InitLocalUpgrade(UpgradeType type, const ui::Sprite& icon, int level);
    /// Shows "LVL" and the level counted from 1.
    void UpdateLevelText(int level);

private:
    UpgradeType m_UpgradeType{};
    int shownLevel_ = 0;
};

/// The label over a worker that lists the levels of its per-floor upgrades, one bar per upgrade kind. It pops in and
/// out as the player comes near and goes, once it has a bar.
class LocalUpgradeWorkerUI : public Component {
public:
    std::vector<Ref<LocalUpgradeShowBar>> m_LocalUpgradeUiBarList;
    /// Builds one bar, with a LocalUpgradeShowBar on its root; a bare bar when empty.
    Prefab m_LocalUpgradeUIBar;
    Ref<Transform> m_LocalUpgradeUiBarHolder;
    LocalUpgradeWorkerUiData m_LocalUpgradeWorkerUiData;
    /// The card behind one bar, and the taller one behind two.
    Ref<GameObject> m_Background1Slot;
    Ref<GameObject> m_Background2Slot;

    /// The bar of the kind shows level + 1; a missing bar is added.
    void UpdateLocalUpgradeUI(UpgradeType type, int level);
    void LabelActivation();
    void DisableLabel();

    bool shown() const { return m_Activated; }
    /// The level a bar shows, counted from 1; 0 for a kind without a bar.
    int ShownLevel(UpgradeType type) const;
    int BarCount() const { return static_cast<int>(m_LocalUpgradeUiBarList.size()); }

private:
    LocalUpgradeShowBar* BarOf(UpgradeType type) const;

    bool m_Activated = false;
};

}  // namespace velmora
