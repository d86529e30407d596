#pragma once

#include <string_view>

namespace velmora {

// clang-format off
enum class OrvelinLanguages {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi,
};
// clang-format on

std::string_view NameOf(OrvelinLanguages language);

/// The language of a locale such as "pt_BR.UTF-8"; `Unknown` when it is none of ours.
OrvelinLanguages LanguageOfLocale(std::string_view locale);

}  // namespace velmora
