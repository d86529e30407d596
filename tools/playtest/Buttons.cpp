/*
 * Picks a button in two passes: the visible ones first, then, only if none of those matches, every
 * button object, to tell a hidden one from a missing one. Each failure leaves by an exception, so
 * a returned button has passed all the checks.
 */
#include "playtest/Buttons.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "playtest/Failure.h"

namespace velmora::playtest {
namespace {

// Gathers the child texts itself, as a hidden button has no VisibleButton entry to supply them;
// the whole plain text must equal the name.
bool Reads(const ui::Button& button, const std::string& name) {
    if (button.gameObject().name() == name) return true;
    const std::vector<ui::Text*> texts = button.gameObject().GetComponentsInChildren<ui::Text>();
    return std::ranges::any_of(texts, [&](const ui::Text* text) { return ui::PlainText(text->text()) == name; });
}

bool Matches(const ui::VisibleButton& button, const std::string& name) {
    return button.button->gameObject().name() == name || std::ranges::find(button.texts, name) != button.texts.end();
}

std::string PathOf(const ui::Button& button) {
    return button.gameObject().path();
}

}  // namespace

ui::VisibleButton ButtonToTap(const std::string& name) {
    const std::vector<ui::VisibleButton> buttons = ui::VisibleButtons();
    const auto seen = std::ranges::find_if(buttons, [&](const auto& button) { return Matches(button, name); });
    if (seen == buttons.end()) {
        const std::vector<ui::Button*> all = FindAllObjects<ui::Button>();
        const auto hidden = std::ranges::find_if(all, [&](const ui::Button* button) { return Reads(*button, name); });
        if (hidden == all.end()) throw CommandFailed(fmt::format("no button is named or reads '{}'", name));
        throw CommandFailed(fmt::format("the button '{}' is hidden", PathOf(**hidden)));
    }
    // Starts at the first match but goes past covered ones: of two buttons reading 'OK', the first
    // covered, the second is taken.
    const auto free = std::ranges::find_if(
        seen, buttons.end(), [&](const auto& button) { return Matches(button, name) && !button.coveredBy; });
    // Here `seen` itself failed the search, so its `coveredBy` is set and can be dereferenced.
    if (free == buttons.end()) {
        throw CommandFailed(
            fmt::format("the button '{}' is covered by '{}'", PathOf(*seen->button), seen->coveredBy->path()));
    }
    if (!free->button->interactable)
        throw CommandFailed(fmt::format("the button '{}' is shown but does not respond", PathOf(*free->button)));
    return *free;
}

}  // namespace velmora::playtest
