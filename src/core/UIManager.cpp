#include "core/UIManager.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void UIManager::MoneyTextUpdate(int value) {
    m_MoneyText->SetText(fmt::to_string(value));
    The::Sounds().moneyCount.Play(1);
}

void UIManager::TicketTextUpdate(int value) {
    m_TicketText->SetText(fmt::to_string(value));
    m_TicketHolder->SetActive(value != 0);
}

void UIManager::GemTextUpdate(int value) {
    if (value != 0) m_GemText->SetText(fmt::to_string(value));
    m_GemHolder->SetActive(value != 0);
}

}  // namespace velmora
