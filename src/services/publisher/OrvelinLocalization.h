#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/publisher/OrvelinLanguages.h"

namespace velmora {

struct LanguageColumn {
    const char* name;
    OrvelinLanguages language;
};

/// The supported languages, each with the column of a configuration document that holds its texts.
inline constexpr LanguageColumn kLanguageColumns[] = {
    {"ar", OrvelinLanguages::Arabic},
    {"de", OrvelinLanguages::German},
    {"en", OrvelinLanguages::English},
    {"fr", OrvelinLanguages::French},
    {"it", OrvelinLanguages::Italian},
    {"jp", OrvelinLanguages::Japanese},
    {"ko", OrvelinLanguages::Korean},
    {"pt", OrvelinLanguages::Portuguese},
    {"ru", OrvelinLanguages::Russian},
    {"sp", OrvelinLanguages::Spanish},
    {"tr", OrvelinLanguages::Turkish},
    {"zh", OrvelinLanguages::Chinese},
    {"zh", OrvelinLanguages::ChineseTraditional},
    {"zh", OrvelinLanguages::ChineseSimplified},
    {"hi", OrvelinLanguages::Hindi},
};

/// One text in every supported language.
struct LocalizationData {
    std::string code;
    std::map<OrvelinLanguages, std::string> texts;
};

/// The texts that the configuration carries, answered in the device's language.
class OrvelinLocalization {
public:
    /// What stands in for "{1}" to "{5}"; a placeholder without a value stays in the text.
    using Values = std::array<std::optional<std::string>, 5>;

    /// Chooses the language anew and replaces the entries of the given keys.
    void Setup(const std::vector<LocalizationData>& entries, OrvelinLanguages systemLanguage);
    void OverrideLanguage(OrvelinLanguages language) { currentLanguage_ = language; }

    /// Empty for an unknown key.
    std::string GetLocalizedText(const std::string& key, const Values& values) const;

private:
    OrvelinLanguages currentLanguage_ = OrvelinLanguages::English;
    std::map<std::string, LocalizationData> localizationTexts_;
};

}  // namespace velmora
