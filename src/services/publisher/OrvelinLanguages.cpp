/*
 * Ties each language to its name and its locale code in one table, which both functions read. The
 * enum value serves as the index into that table, so the rows must stand in the order of the enum;
 * the assertion checks only their number.
 */
#include "services/publisher/OrvelinLanguages.h"

#include <iterator>

namespace velmora {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;
};

// clang-format off
constexpr Language kLanguages[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"}, {"English", "en"},
    {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"}, {"German", "de"}, {"Greek", "el"},
    {"Hebrew", "he"}, {"Hungarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "id"}, {"Italian", "it"},
    {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Norwegian", "nb"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"}, {"SerboCroatian", "sr"},
    {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"}, {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"},
    {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"},
    {"Unknown", ""}, {"Hindi", "hi"},
};
// clang-format on
static_assert(std::size(kLanguages) == static_cast<std::size_t>(OrvelinLanguages::Hindi) + 1);

}  // namespace

std::string_view NameOf(OrvelinLanguages language) {
    return kLanguages[static_cast<int>(language)].name;
}

// Tries the locale without its encoding or modifier first, then the bare language. "pt_BR.UTF-8"
// becomes "pt_BR", which no row has, and then "pt", which gives Portuguese; "zh_TW" matches at
// once, before "zh" could turn it into plain Chinese. An empty locale matches the empty code of
// Unknown.
OrvelinLanguages LanguageOfLocale(std::string_view locale) {
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    for (const std::string_view code : {withRegion, withRegion.substr(0, withRegion.find('_'))}) {
        for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
            if (kLanguages[i].code == code) return static_cast<OrvelinLanguages>(i);
        }
    }
    return OrvelinLanguages::Unknown;
}

}  // namespace velmora
