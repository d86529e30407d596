/*
 * Holds the configuration's texts by key and answers them in one current language. Setup has to
 * run before a key can be found, and may run again: it merges entries over those already held, so
 * a key that the new list lacks keeps its old text.
 */
#include "services/publisher/OrvelinLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace velmora {
namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder cannot make the loop endless.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

void OrvelinLocalization::Setup(const std::vector<LocalizationData>& entries, OrvelinLanguages systemLanguage) {
    // This choice also undoes an earlier OverrideLanguage.
    const bool supported = std::ranges::count(kLanguageColumns, systemLanguage, &LanguageColumn::language) > 0;
    currentLanguage_ = supported ? systemLanguage : OrvelinLanguages::English;
    if (!supported && systemLanguage != OrvelinLanguages::Unknown) {
        Log::Warning("Lanugage: {} is not supported! Changing to English!", NameOf(systemLanguage));
    }
    for (const LocalizationData& entry : entries) localizationTexts_[entry.code] = entry;
}

std::string OrvelinLocalization::GetLocalizedText(const std::string& key, const Values& values) const {
    const auto entry = localizationTexts_.find(key);
    if (entry == localizationTexts_.end()) return {};
    const auto& texts = entry->second.texts;
    auto found = texts.find(currentLanguage_);
    if (found == texts.end()) found = texts.find(OrvelinLanguages::English);
    std::string text = found == texts.end() ? "" : found->second;
    // Placeholders count from 1: values[0] fills "{1}".
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i]) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", *values[i]);
    }
    return text;
}

}  // namespace velmora
