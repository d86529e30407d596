/*
 * Reads a playtest script into commands, one a line, and checks them all before any is returned.
 * ParseScript strips comments and blanks, ParseLine finds the verb in the grammar table and takes
 * its arguments from left to right, and Misfit checks each word against its kind. The arguments
 * stay text in the Command, and Number converts them again on request. The first bad line throws,
 * so a caller never gets part of a script.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace velmora::playtest {
namespace {

enum class Argument {
    Seconds,    ///< A number, 0 or more.
    Axis,       ///< A number from -1 to 1.
    Count,      ///< A whole number, 1 or more.
    Word,       ///< Up to the next space.
    Name,       ///< The rest of the line.
    MaybeName,  ///< The rest of the line, if any.
    Plan        ///< What autoplay plays to: `steps N`, `floor` or `minutes M`; one argument a word.
};

// The order of the arguments is the order on the line and in Command::arguments. Name, MaybeName
// and Plan use up the rest of the line, so nothing that is required can follow them.
struct Grammar {
    std::string_view verb;
    std::string_view usage;
    std::vector<Argument> arguments;
};

using enum Argument;

constexpr std::string_view kAutoplayUsage = "autoplay steps N | autoplay floor | autoplay minutes M";

// A new verb needs a row here; its usage text is what the error messages show.
const std::array kGrammars{
    std::pair{Verb::Wait, Grammar{"wait", "wait SECONDS", {Seconds}}},
    std::pair{Verb::Stick, Grammar{"stick", "stick X Y SECONDS", {Axis, Axis, Seconds}}},
    std::pair{Verb::Goto, Grammar{"goto", "goto NAME", {Name}}},
    std::pair{Verb::Tap, Grammar{"tap", "tap NAME", {Name}}},
    std::pair{Verb::Shot, Grammar{"shot", "shot FILE [NAME]", {Word, MaybeName}}},
    std::pair{Verb::Overview, Grammar{"overview", "overview FILE", {Word}}},
    std::pair{Verb::Bench, Grammar{"bench", "bench FRAMES", {Count}}},
    std::pair{Verb::Autoplay, Grammar{"autoplay", kAutoplayUsage, {Plan}}},
    std::pair{Verb::Ride, Grammar{"ride", "ride F", {Count}}},
    std::pair{Verb::Jump, Grammar{"jump", "jump F [STEP_ID]", {Count, MaybeName}}},
    std::pair{Verb::Report, Grammar{"report", "report", {}}},
    std::pair{Verb::Kill, Grammar{"kill", "kill", {}}},
    std::pair{Verb::Random, Grammar{"random", "random SECONDS", {Seconds}}},
};

// The carriage return is included so that scripts with Windows line endings read the same.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Splits off the first word, and leaves the rest trimmed.
std::string_view TakeWord(std::string_view& text) {
    // Expects text without leading blanks, or the word would come out empty; the callers pass
    // trimmed text.
    const auto end = text.find_first_of(kBlanks);
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : Trimmed(text.substr(end));
    return word;
}

std::optional<double> ReadNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "5s" fails. from_chars also reads "inf" and "nan", which
    // are refused here: a NaN would slip through the range comparisons in Misfit.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Why the word does not fit, or nothing when it does.
std::optional<std::string> Misfit(Argument kind, std::string_view word) {
    const std::optional<double> number = ReadNumber(word);
    switch (kind) {
        case Seconds:
            if (!number || *number < 0) return fmt::format("'{}' is not a number of seconds", word);
            break;
        case Axis:
            if (!number || std::abs(*number) > 1) return fmt::format("'{}' is not an axis from -1 to 1", word);
            break;
        case Count:
            // Goes by value, not spelling: "3.0" passes as 3, while "2.5" differs from its floor
            // of 2 and fails.
            if (!number || *number < 1 || *number != std::floor(*number))
                return fmt::format("'{}' is not a whole number from 1", word);
            break;
        case Word:
        case Name:
        case MaybeName:
        case Plan:
            break;
    }
    return std::nullopt;
}

/// The words of an autoplay plan, checked.
std::vector<std::string> PlanWords(std::string_view text) {
    std::string_view rest = text;
    const std::string_view kind = TakeWord(rest);
    if (kind == "floor") {
        if (!rest.empty()) throw std::invalid_argument("'floor' takes nothing more");
        return {std::string(kind)};
    }
    const std::string_view amount = TakeWord(rest);
    if (kind != "steps" && kind != "minutes") throw std::invalid_argument(fmt::format("'{}' is not a plan", kind));
    if (amount.empty()) throw std::invalid_argument(fmt::format("'{}' needs a number", kind));
    if (!rest.empty()) throw std::invalid_argument("too many arguments");
    // Steps must be whole, but minutes follow the rule for seconds, so "minutes 0.5" is accepted
    // and "steps 0.5" is not.
    if (const auto why = Misfit(kind == "steps" ? Count : Seconds, amount)) throw std::invalid_argument(*why);
    return {std::string(kind), std::string(amount)};
}

Command ParseLine(std::string_view text, int line) {
    // Always throws, so the code after a call to it can rely on the check having passed, as the
    // use of `known` below does.
    const auto fail = [&](const std::string& why) { throw ScriptError(fmt::format("line {}: {}", line, why)); };

    std::string_view rest = text;
    const std::string_view verb = TakeWord(rest);
    const auto known = std::ranges::find(kGrammars, verb, [](const auto& entry) { return entry.second.verb; });
    if (known == kGrammars.end()) fail(fmt::format("there is no command '{}'", verb));
    const auto& [kind, grammar] = *known;

    Command command{.verb = kind, .text = std::string(text), .line = line};
    for (const Argument argument : grammar.arguments) {
        if (argument == Plan) {
            try {
                // Emptying `rest` hands the whole remainder to the plan and keeps the check for
                // surplus arguments below from firing.
                command.arguments = PlanWords(std::exchange(rest, {}));
            } catch (const std::invalid_argument& why) {
                // PlanWords does not know the line, so its error is thrown again with the line
                // number and the usage.
                fail(fmt::format("{}: {}", why.what(), grammar.usage));
            }
            continue;
        }
        if (rest.empty()) {
            // The missing name is left out of the arguments, not stored as an empty one;
            // Command::Optional turns the gap into an empty string.
            if (argument == MaybeName) break;
            fail(fmt::format("too few arguments: {}", grammar.usage));
        }
        // In "shot a.png Pill Machine" the file takes one word and the name keeps its space as
        // "Pill Machine".
        const std::string_view word =
            argument == Name || argument == MaybeName ? std::exchange(rest, {}) : TakeWord(rest);
        if (const auto why = Misfit(argument, word)) fail(fmt::format("{}: {}", *why, grammar.usage));
        command.arguments.emplace_back(word);
    }
    if (!rest.empty()) fail(fmt::format("too many arguments: {}", grammar.usage));
    return command;
}

}  // namespace

// The index must be that of an argument checked as a number, since the result is dereferenced
// untested. In an autoplay plan that is index 1, and "floor" has none; an index past the end
// throws.
double Command::Number(std::size_t index) const {
    return *ReadNumber(arguments.at(index));
}

std::string Command::Optional(std::size_t index) const {
    return index < arguments.size() ? arguments[index] : std::string();
}

std::vector<Command> ParseScript(std::istream& text) {
    std::vector<Command> commands;
    int line = 0;
    for (std::string raw; std::getline(text, raw);) {
        // Blank and comment lines are counted too, so that the number in an error matches the
        // script as an editor shows it.
        ++line;
        // A '#' starts a comment wherever it stands, so a name in a script cannot contain one.
        // Without it find returns npos and the whole line is kept.
        const std::string_view content = Trimmed(std::string_view(raw).substr(0, raw.find('#')));
        if (!content.empty()) commands.push_back(ParseLine(content, line));
    }
    return commands;
}

}  // namespace velmora::playtest
