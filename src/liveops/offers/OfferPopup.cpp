/*
 * Runs a pack's pop-up from opening to delivery. OnCreate registers the pack with Purchaser,
 * handing it one callback that names the goods and one that runs on delivery. Opening takes a
 * single snapshot of the goods, which fills the labels and is later passed along with the
 * purchase, so what was shown and what is bought agree even if the pack's contents change in
 * between. Delivery then runs the pack's own AfterGoods and closes the pop-up.
 */
#include "liveops/offers/OfferPopup.h"

#include "core/wallet/Helper.h"
#include "engine/Gameplay.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/RewardManager.h"
#include "presentation/widgets/PanelPopIn.h"
#include "production/player/PlayerController.h"
#include "services/Tessark.h"

namespace velmora {
namespace {

constexpr int kRoundTo = 500;
constexpr float kButtonSeconds = 0.4f;
constexpr float kButtonDelay = 0.2f;

std::string Plus(int amount) {
    return "+" + Helper::FormatNumber(amount);
}

}  // namespace

int RoundUpToFiveHundred(int cash) {
    // Adding 499 before the whole-number division rounds up: 2600 + 499 = 3099, / 500 = 6, * 500 =
    // 3000, while 3000 + 499 = 3499 still divides to 6.
    return (cash + kRoundTo - 1) / kRoundTo * kRoundTo;
}

int BagValue() {
    const Ref<RewardManager> rewards = RewardManager::Instance();
    return rewards ? rewards->m_MoneyReward : 0;
}

void OfferPopup::OnCreate() {
    Purchaser::Instance()->SetSeller(
        Product(), *this,
        {.goods = [this] { return PackGoods(); }, .delivered = [this](const Goods& goods) { Delivered(goods); }});
}

bool OfferPopup::IsOpen() const {
    return m_NewFloorPanel->activeSelf();
}

void OfferPopup::ActivatePanel() {
    const Goods goods = PackGoods();
    m_Shown = goods;
    m_Money = goods.money;
    m_NewFloorPanel->SetActive(true);
    if (m_MoneyCountText) m_MoneyCountText->SetText(Plus(goods.money));
    if (m_TicketCountText) m_TicketCountText->SetText(Plus(goods.tickets));
    if (m_GemCountText) m_GemCountText->SetText(Plus(goods.gems));
    const std::string price = Tessark::Initialized() ? Tessark::IAP().GetPrice(Product()) : std::string{};
    m_Price->SetText(price.empty() ? FallbackPrice() : price);
    if (PlayerController* player = FindObject<PlayerController>()) player->DisableMovement();

    PopInPanel(*m_UpgradePanel, *m_Background);
    // Reopening during an earlier pop-in would otherwise leave two tweens driving the same scale.
    tween::Kill(*m_PurchareButton);
    m_PurchareButton->SetLocalScale(0);
    tween::Scale(*m_PurchareButton, 1, kButtonSeconds).SetEase(Ease::OutBack).SetDelay(kButtonDelay);
}

void OfferPopup::DiActivatePanel() {
    // A delivery can come after the pop-up was closed; it must not then give back movement that
    // something else may be holding.
    if (!IsOpen()) return;
    m_NewFloorPanel->SetActive(false);
    if (PlayerController* player = FindObject<PlayerController>()) player->EnableMovement();
}

void OfferPopup::PurchareStartedPackButton() {
    // The goods shown come with the delivery; a refusal leaves the pop-up open for another try.
    Purchaser::Instance()->BuyProduct(
        Product(), [](bool) {}, m_Shown);
}

void OfferPopup::Delivered(const Goods& goods) {
    m_Money = goods.money;
    AfterGoods();
    DiActivatePanel();
}

}  // namespace velmora
