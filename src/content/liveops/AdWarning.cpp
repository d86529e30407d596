/*
 * Builds the notice's card with its countdown, bonus and progress bar, then hands these to the
 * AdWarning component. The card starts hidden, while the component sits on the full-size root
 * above it.
 */
#include "content/liveops/AdWarning.h"

#include "content/ui/Widgets.h"
#include "liveops/banners/AdWarning.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec2 kCardSize{300, 150};
/// Under the counters.
constexpr float kBelowTop = -230;

}  // namespace

void AddAdWarning(GameObject& hudCanvas) {
    GameObject& root = ui::AddRect(hudCanvas, "AdWarning", ui::Stretched());
    ui::Image& card = AddCard(root, "Card", {{0, kBelowTop}, kCardSize, ui::kTop});
    AddIcon(card, "Icon", icons::Video(), {44, 18}, 56, ui::kLeftEdge);
    ui::Text& timer = AddText(card, "Timer", "AD IN 3", {{30, 22}, {190, 44}}, 34);
    ui::Image& bonus = AddPill(card, "Bonus", {{0, -24}, {150, 40}}, kInset);
    AddIcon(bonus, "Icon", icons::Cash(), {22, 0}, 34, ui::kLeftEdge);
    ui::Text& sum = AddText(bonus, "Amount", "+10", {{14, 0}, {100, 34}}, 26);
    // 300 - 40 leaves a bar 260 wide, with 20 free at each side.
    ui::Image& bar = AddBar(card, "Progress", {{0, 14}, {kCardSize.x - 40, 12}, ui::kBottom}, kOrange);
    // Hides only the card: switching off the root would switch off the component's own object too.
    card.gameObject().SetActive(false);

    auto& warning = root.AddComponent<AdWarning>();
    warning.m_IntersitialObject = card.gameObject();
    warning.m_InterstitialTimerText = timer;
    warning.m_BonusTextSum = sum;
    warning.m_ProgressBar = bar;
}

}  // namespace velmora::content
