/*
 * Writes currency counts to the HUD and raises or lowers the overlay for store purchases. The
 * counters change when their update methods are called, while the overlay follows the store events
 * that OnEnable subscribes to.
 */
#include "core/UIManager.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Sounds.h"
#include "presentation/tutorial/Tutorials.h"
#include "services/Tessark.h"

namespace velmora {

void UIManager::OnEnable() {
    // A floor is only shown once the kit is up; a HUD without it has no purchases to cover.
    if (!Tessark::Initialized()) return;
    IAPService& store = Tessark::IAP();
    Listen(store.OnPurchaseStarted, &UIManager::ActivateProcessingLayer);
    Listen(store.OnPurchaseCompleted, &UIManager::DisableProcessingLayer);
    // Failure shares the completion handler; without it the overlay would stay up after a purchase
    // that did not go through.
    Listen(store.PurchaseFailed, &UIManager::DisableProcessingLayer);
}

void UIManager::MoneyTextUpdate(int value) {
    m_MoneyText->SetText(fmt::to_string(value));
    The::Sounds().moneyCount.Play(1);
}

void UIManager::TicketTextUpdate(int value) {
    m_TicketText->SetText(fmt::to_string(value));
    m_TicketHolder->SetActive(value != 0);
}

void UIManager::GemTextUpdate(int value) {
    // At 0 the text keeps its previous number, which is not seen because the holder is switched
    // off next.
    if (value != 0) m_GemText->SetText(fmt::to_string(value));
    m_GemHolder->SetActive(value != 0);
}

// The product id is ignored because one overlay serves whatever is being bought.
void UIManager::ActivateProcessingLayer(const std::string& /*productId*/) {
    m_ProcessingObject->SetActive(true);
}

void UIManager::DisableProcessingLayer(const std::string& /*productId*/) {
    m_ProcessingObject->SetActive(false);
}

void UIManager::EnableTutorialMeniu() {
    m_Tutorials->EnablePillowControlTutorial();
}

void UIManager::DisableTutorialMeniu() {
    m_Tutorials->DisablePillowControlTutorial();
}

}  // namespace velmora
