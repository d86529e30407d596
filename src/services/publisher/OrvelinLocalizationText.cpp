/*
 * On its first frame, looks up the text of its key once, changes its case if asked and sets it on
 * the element; a later change of language does not reach it.
 */
#include "services/publisher/OrvelinLocalizationText.h"

#include "engine/ui/Text.h"
#include "services/AsciiCase.h"
#include "services/publisher/Orvelin.h"

namespace velmora {

void OrvelinLocalizationText::OnFirstFrame() {
    auto* element = GetComponent<ui::Text>();
    if (!element) return Log::Error("No Text component attached!!");
    std::string text = Orvelin::GetLocalizedText(key);
    if (textTransformation == TextTransformation::ToLower) text = AsciiLower(text);
    if (textTransformation == TextTransformation::ToUpper) text = AsciiUpper(text);
    element->SetText(text);
}

}  // namespace velmora
