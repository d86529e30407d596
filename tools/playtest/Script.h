#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::playtest {

enum class Verb { Wait, Stick, Goto, Tap, Autoplay, Ride, Jump, Shot, Overview, Bench, Report, Kill, Random };

/// One line of a script, checked: its arguments have the count and the ranges that its verb asks for.
struct Command {
    Verb verb;
    /// As written, for messages: "stick 1 0 2".
    std::string text;
    int line = 0;
    /// The words after the verb; a trailing name keeps its spaces and is one argument.
    std::vector<std::string> arguments;

    /// An argument that the parser has already read as a number.
    double Number(std::size_t index) const;
    /// An optional trailing argument, or empty.
    std::string Optional(std::size_t index) const;
};

/// A line that cannot be played, with its number: "line 3: stick takes X Y SECONDS".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One command a line; `#` starts a comment, and blank lines are skipped. Throws ScriptError at the first bad line.
std::vector<Command> ParseScript(std::istream& text);

}  // namespace velmora::playtest
