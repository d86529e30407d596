/*
 * Splits marked-up text into runs that carry the size and colour of the innermost open tags, and
 * decodes UTF-8 one character at a time. A tag that is not understood stays in the text as
 * written. The runs are views into the markup, which must outlive them.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace velmora::ui {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Succeeds only if the number takes up the whole text, so "12px" and an empty string give nothing.
// The optional base is for integers.
template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view hex) {
    const std::optional<std::uint32_t> digits = ParseWhole<std::uint32_t>(hex, 16);
    if (!digits || (hex.size() != 6 && hex.size() != 8)) return std::nullopt;
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    const std::uint32_t rgba = hex.size() == 6 ? *digits << 8 | 0xFF : *digits;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value) values_.push_back(*value);
        // False for a value that could not be read, which leaves the tag visible as text.
        return value.has_value();
    }
    bool Close() {
        if (!values_.empty()) values_.pop_back();
        // A closing tag with nothing open still counts as understood, so it is removed from the
        // text.
        return true;
    }
    std::optional<T> current() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }

private:
    std::vector<T> values_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    constexpr std::string_view kSize = "size=";
    constexpr std::string_view kColor = "color=#";
    OpenTags<float> sizes;
    OpenTags<Color> colors;
    const auto apply = [&](std::string_view tag) {
        if (tag.starts_with(kSize)) return sizes.Open(ParseWhole<float>(tag.substr(kSize.size())));
        if (tag.starts_with(kColor)) return colors.Open(ParseColor(tag.substr(kColor.size())));
        return (tag == "/size" && sizes.Close()) || (tag == "/color" && colors.Close());
    };

    std::vector<TextRun> runs;
    std::size_t start = 0;
    // The search resumes just after this bracket, not after the closing one, so in "a<b<size=20>"
    // the inner tag is still found.
    for (std::size_t open = markup.find('<'); open != markup.npos; open = markup.find('<', open + 1)) {
        const std::size_t close = markup.find('>', open);
        if (close == markup.npos) break;
        // Taken before the tag is applied, since the text ahead of it keeps the old style.
        const TextRun before{markup.substr(start, open - start), sizes.current(), colors.current()};
        if (!apply(markup.substr(open + 1, close - open - 1))) continue;
        if (!before.text.empty()) runs.push_back(before);
        start = close + 1;
    }
    if (start < markup.size()) runs.push_back({markup.substr(start), sizes.current(), colors.current()});
    return runs;
}

std::string PlainText(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : ParseRichText(markup)) plain += run.text;
    return plain;
}

// Needs at least one byte left, and always takes at least one, so a loop over the text ends.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading ones give the length in bytes: C3 has two. With A9 after it, 3 << 6 | 0x29 makes
    // E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so the next call starts with it and a broken sequence
        // does not swallow a good character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (static_cast<char32_t>(utf8.front()) & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

}  // namespace velmora::ui
