/*
 * Builds the game state from the bottom up, because each part points at the one before: the wallet
 * at the HUD, the game manager at the wallet. All objects hang under the given root, and the
 * returned GameManager lets the caller reach the wallet.
 */
#include "GameState.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingWrapper.h"
#include "core/saving/Version.h"
#include "core/wallet/SaveProgression.h"
#include "engine/ui/Text.h"
#include "presentation/tutorial/Tutorials.h"

namespace velmora {

GameManager& AddGameState(GameObject& root) {
    GameObject& hudObject = root.AddChild("HUD");
    auto& hud = hudObject.AddComponent<UIManager>();
    auto& tutorials = hudObject.AddComponent<Tutorials>();
    tutorials.m_Tutorial = hudObject.AddChild("Movement hint");
    hud.m_Tutorials = tutorials;
    hud.m_MoneyText = hudObject.AddChild("Money").AddComponent<ui::Text>();
    hud.m_TicketText = hudObject.AddChild("Tickets").AddComponent<ui::Text>();
    hud.m_GemText = hudObject.AddChild("Gems").AddComponent<ui::Text>();
    // The text objects serve as their own holders, so hiding a holder hides just that text.
    hud.m_TicketHolder = hud.m_TicketText->gameObject();
    hud.m_GemHolder = hud.m_GemText->gameObject();
    hud.m_ProcessingObject = hudObject.AddChild("Processing");

    GameObject& walletObject = root.AddChild("Wallet");
    // The identifier is the component's own constant, so the record's name is kept in one place.
    walletObject.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
    auto& wallet = walletObject.AddComponent<SaveProgression>();
    wallet.m_UiManager = hud;

    GameObject& state = root.AddChild("Game state");
    state.AddComponent<SaveableEntity>(GameManager::kSaveIdentifier);
    auto& game = state.AddComponent<GameManager>();
    game.m_SaveProgression = wallet;
    // The right side of an assignment runs first, so Version is on the game-state object before
    // the "Saving" child is made.
    root.AddChild("Saving").AddComponent<SavingWrapper>().m_Version = state.AddComponent<Version>();
    return game;
}

}  // namespace velmora
