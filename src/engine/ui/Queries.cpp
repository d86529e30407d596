/*
 * Answers questions about the screen from the same display list that drawing uses. A press goes to
 * the frontmost graphic under the point that has a receiver, and the visible texts and buttons are
 * gathered from back to front. Each public query builds a fresh list.
 */
#include "engine/ui/Queries.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace velmora::ui {
namespace {

/// The nearest object, from the graphic's own upwards, that takes presses.
GameObject* Receiver(const Graphic& graphic) {
    for (GameObject* object = &graphic.gameObject(); object; object = object->parent()) {
        const auto* button = object->GetComponent<Button>();
        const auto* surface = object->GetComponent<Graphic>();
        // The nearest one wins, so a blocking panel inside a button keeps presses from that
        // button.
        if ((button && button->enabled()) || (surface && surface->blocksPresses)) return object;
    }
    return nullptr;
}

GameObject* PressTarget(const std::vector<Element>& list, Vec2 point) {
    for (auto element = list.rbegin(); element != list.rend(); ++element) {
        if (!element->Covers(point)) continue;
        // A graphic without a receiver, such as a plain label, lets the press through to what lies
        // behind it.
        if (GameObject* receiver = Receiver(*element->graphic)) return receiver;
    }
    return nullptr;
}

Area PartInView(const Element& element) {
    return element.screenArea().Overlap(element.window);
}

bool IsInView(const Element& element) {
    // The part is tested at its own centre, the point that VisibleButtons gives for a press.
    const Area part = PartInView(element);
    return part.Contains(part.center());
}

std::string ReadableText(const Element& element) {
    const auto* text = dynamic_cast<const Text*>(element.graphic);
    // Empty for anything that is not a readable text in view; the callers drop empty strings.
    return text && text->color.a > 0 && IsInView(element) ? PlainText(text->text()) : std::string();
}

}  // namespace

GameObject* PressTarget(Vec2 point) {
    return PressTarget(BuildDisplayList(Camera::Main()), point);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Element& element : BuildDisplayList(Camera::Main())) {
        if (std::string text = ReadableText(element); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<VisibleButton> VisibleButtons() {
    const std::vector<Element> list = BuildDisplayList(Camera::Main());
    std::vector<VisibleButton> buttons;
    for (const Element& element : list) {
        GameObject* receiver = IsInView(element) ? Receiver(*element.graphic) : nullptr;
        Button* button = receiver ? receiver->GetComponent<Button>() : nullptr;
        if (!button) continue;

        // Several graphics may belong to one button. The first found, which is the rearmost, makes
        // the entry and sets its point; later ones only add their texts.
        auto entry = std::ranges::find(buttons, button, &VisibleButton::button);
        if (entry == buttons.end()) {
            const Vec2 point = PartInView(element).center();
            // Searches the whole list, so a graphic of another canvas can be what covers the
            // button.
            GameObject* target = PressTarget(list, point);
            entry = buttons.insert(entry, {button, {}, point, target == receiver ? nullptr : target});
        }
        if (std::string text = ReadableText(element); !text.empty()) entry->texts.push_back(std::move(text));
    }
    return buttons;
}

}  // namespace velmora::ui
