/*
 * Offers the playtest two goals for spending cash on upgrades: standing on a station's pad, and
 * buying from the panel once it is shown. The visit is done as soon as a panel is open, and buying
 * is done when the panel closes or gives neither a button to press nor a list to swipe. Apart from
 * the station a visit holds, nothing is remembered between calls: the helpers read the scene and
 * the wallet afresh each time.
 */
#include "playtest/UpgradeGoals.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/upgrades/local/LocalUpgradeButton.h"
#include "core/upgrades/local/LocalUpgradePanel.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Queries.h"
#include "playtest/GameFacts.h"

namespace velmora::playtest {
namespace {

// A panel that exists but is not shown counts as none.
LocalUpgradePanel* OpenPanel() {
    LocalUpgradePanel* panel = FindObject<LocalUpgradePanel>();
    return panel && panel->shown() ? panel : nullptr;
}

/// The buy button of a row that the wallet covers, where it can be pressed.
std::optional<Vec2> AffordableBuyButton() {
    for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
        // A press here would land on whatever covers the button.
        if (shown.coveredBy) continue;
        for (const LocalUpgradeButton* row : FindObjects<LocalUpgradeButton>()) {
            const GameObject* holder = row->m_BuyButtonHolder.get();
            if (!holder || !holder->activeInHierarchy() || !shown.button->gameObject().IsChildOf(*holder)) continue;
            // The active plate, not a price, tells that the row is too dear; a row without a plate
            // counts as affordable.
            if (row->m_CantAffordBackground && row->m_CantAffordBackground->activeInHierarchy()) continue;
            return shown.point;
        }
    }
    return std::nullopt;
}

/// A row that the wallet covers, scrolled out of the list's view.
bool AffordableRowOutOfView() {
    std::vector<const GameObject*> inView;
    for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
        // Covered buttons are left out, so an affordable row under a cover also counts as out of
        // view.
        if (!shown.coveredBy) inView.push_back(&shown.button->gameObject());
    }
    for (const LocalUpgradeButton* row : FindObjects<LocalUpgradeButton>()) {
        const GameObject* holder = row->m_BuyButtonHolder.get();
        if (!holder || !holder->activeInHierarchy()) continue;
        if (row->m_CantAffordBackground && row->m_CantAffordBackground->activeInHierarchy()) continue;
        const bool seen =
            std::ranges::any_of(inView, [holder](const GameObject* button) { return button->IsChildOf(*holder); });
        if (!seen) return true;
    }
    return false;
}

/// Draws the list up from its lowest row in view, to bring the rows below into view.
std::optional<std::pair<Vec2, Vec2>> SwipeUpTheList() {
    // A button that can be pressed rules out a swipe, so a goal never offers both at once.
    if (AffordableBuyButton() || !AffordableRowOutOfView()) return std::nullopt;
    constexpr float kSwipeShare = 0.15f;
    std::optional<Vec2> lowest;
    for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
        // A row too dear is under its cannot-afford plate, which takes a drag to the list all the same.
        if (!shown.button->gameObject().GetComponentInParent<LocalUpgradeButton>()) continue;
        if (!lowest || shown.point.y < lowest->y) lowest = shown.point;
    }
    if (!lowest) return std::nullopt;
    // Y grows up the screen: at a height of 960 a drag from y 200 ends at 200 + 144 = 344.
    return std::pair(*lowest, *lowest + Vec2(0, Screen::size().y * kSwipeShare));
}

class BuyUpgrade final : public Goal {
public:
    std::optional<Vec2> press() const override { return AffordableBuyButton(); }
    std::optional<std::pair<Vec2, Vec2>> swipe() const override { return SwipeUpTheList(); }
    bool done() const override { return !OpenPanel() || (!AffordableBuyButton() && !SwipeUpTheList()); }
    std::string Describe() const override { return "an affordable upgrade on the open panel to be bought"; }

private:
    const void* subject() const override { return nullptr; }
};

// A price equal to the wallet is enough, and the price is asked only of a station that is not
// fully upgraded.
bool Worthwhile(const LocalUpgradesManager& station) {
    return station.m_Level <= Level() && !station.IsMaxUpgraded() && station.ReturnLessCostUpgradePrice() <= Cash();
}

class VisitStation final : public Goal {
public:
    explicit VisitStation(LocalUpgradesManager& station) : station_(station) {}

    // The pad is found by its name, which must match the scene's. The station may go away during
    // the visit, so each use of it is guarded.
    GameObject* place() const override { return station_ ? station_->gameObject().FindChild("UpgradePad") : nullptr; }
    bool done() const override { return !station_ || OpenPanel() || !Worthwhile(*station_); }
    std::string Describe() const override {
        return fmt::format("the upgrade station of level {} (cheapest {}, wallet {})", station_ ? station_->m_Level : 0,
                           station_ ? station_->ReturnLessCostUpgradePrice() : 0, Cash());
    }

private:
    const void* subject() const override { return station_.get(); }

    Ref<LocalUpgradesManager> station_;
};

}  // namespace

GoalPtr BuyShownUpgrade() {
    // The same test that keeps the goal from being done, so it never starts out finished.
    return OpenPanel() && (AffordableBuyButton() || SwipeUpTheList()) ? std::make_unique<BuyUpgrade>() : nullptr;
}

GoalPtr VisitUpgradeStation() {
    for (LocalUpgradesManager* station : FindObjects<LocalUpgradesManager>()) {
        // The first match in the search's order is taken, not the nearest or the cheapest.
        if (Worthwhile(*station)) return std::make_unique<VisitStation>(*station);
    }
    return nullptr;
}

}  // namespace velmora::playtest
