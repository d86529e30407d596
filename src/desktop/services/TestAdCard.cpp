/*
 * Shows a card with a countdown and a Skip button on a canvas of its own, and reports through a
 * callback how it ended. Open creates the canvas, OnCreate builds the card and starts CountDown,
 * and both the routine and the button end in Close.
 */
#include "desktop/services/TestAdCard.h"

#include <fmt/format.h>

#include "desktop/services/Overlay.h"
#include "engine/ui/Text.h"

namespace velmora::desktop {
namespace {

constexpr int kAdSeconds = 3;

}  // namespace

void TestAdCard::Open(bool rewarded, Closed closed) {
    overlay::OpenCanvas("TestAd").AddComponent<TestAdCard>(rewarded, std::move(closed));
}

void TestAdCard::OnCreate() {
    overlay::AddScrim(gameObject(), 0.92f);
    GameObject& card = overlay::AddCard(gameObject(), {{0, 0}, {400, 340}}, 20);
    overlay::AddText(card, "Test ad", {{0, 85}, {360, 70}}, 54);
    ui::Text& countdown = overlay::AddText(card, "", {{0, 10}, {360, 40}}, 26, overlay::kGrey);
    overlay::AddButton(card, "Skip", {{0, -95}, {200, 60}}, overlay::kGrey, [this] { Close(false); });
    StartRoutine(CountDown(countdown));
}

Routine TestAdCard::CountDown(Ref<ui::Text> countdown) {
    for (int left = kAdSeconds; left > 0; --left) {
        countdown->SetText(fmt::format("{} in {}", rewarded_ ? "Reward" : "Closes", left));
        co_await RealSeconds(1);
    }
    Close(true);
}

// `watchedToTheEnd` is false from the Skip button and true when the countdown has run out.
void TestAdCard::Close(bool watchedToTheEnd) {
    Destroy(gameObject());
    closed_(watchedToTheEnd);
}

}  // namespace velmora::desktop
