/*
 * Parses short JSON-like texts into number lists and tables keyed by integers. Each entry point
 * puts a Reader over the text, whose methods consume characters from the front and set a flag on
 * failure that is never cleared. Reading methods still return a value after a failure, so IfWhole
 * decides at the end whether the result is handed out.
 */
#include "core/TunableDocument.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace velmora::TunableDocument {
namespace {

/// Reads tokens from the front of a text. The first one that does not fit marks the whole text as malformed.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    template <class Number>
    Number ReadNumber() {
        const bool quoted = Take('"');
        Number value{};
        // from_chars skips no white space itself; Take has already done so, even when it found no
        // quote. Read as an int, 1.5 gives 1 and stops at the point, and the missing comma or
        // bracket then marks the text malformed.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        rest_.remove_prefix(end - rest_.data());
        // from_chars accepts inf and nan for a float, hence the finite check. A number too large
        // for its type comes back as an error.
        if (error != std::errc{} || !std::isfinite(value)) malformed_ = true;
        if (quoted) Expect('"');
        return value;
    }

    template <class Number>
    std::vector<Number> ReadList() {
        std::vector<Number> list;
        ReadSeries('[', ']', [&] { list.push_back(ReadNumber<Number>()); });
        return list;
    }

    template <class Value>
    std::map<int, Value> ReadTable(Value (Reader::*readValue)()) {
        std::map<int, Value> table;
        ReadSeries('{', '}', [&] {
            const int key = ReadNumber<int>();
            Expect(':');
            // A repeated key keeps its last value: {1:2,1:3} gives 3 for key 1.
            table[key] = (this->*readValue)();
        });
        return table;
    }

    template <class Value>
    std::optional<Value> IfWhole(Value value) {
        // White space may follow the document, but anything else makes it none, as in "[1] 2".
        SkipSpace();
        return malformed_ || !rest_.empty() ? std::nullopt : std::optional(std::move(value));
    }

private:
    template <class ReadItem>
    void ReadSeries(char open, char close, ReadItem readItem) {
        Expect(open);
        // An empty series is valid. After a comma an item must follow, so [1,] fails when a number
        // is read at the bracket.
        if (Take(close)) return;
        do {
            readItem();
        } while (!malformed_ && Take(','));
        Expect(close);
    }

    void SkipSpace() {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) rest_.remove_prefix(1);
    }

    bool Take(char token) {
        SkipSpace();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void Expect(char token) {
        if (!Take(token)) malformed_ = true;
    }

    std::string_view rest_;
    bool malformed_ = false;
};

}  // namespace

std::optional<std::map<int, int>> IntTable(std::string_view text) {
    Reader reader(text);
    return reader.IfWhole(reader.ReadTable(&Reader::ReadNumber<int>));
}

std::optional<std::vector<int>> IntList(std::string_view text) {
    Reader reader(text);
    return reader.IfWhole(reader.ReadList<int>());
}

std::optional<std::map<int, std::vector<float>>> ListTable(std::string_view text) {
    Reader reader(text);
    return reader.IfWhole(reader.ReadTable(&Reader::ReadList<float>));
}

}  // namespace velmora::TunableDocument
