/*
 * Feeds short scripts to ParseScript and checks both outcomes: a ScriptError whose text names the
 * fault, or a Command with its verb, arguments and line number. The parser is exercised alone,
 * with no game running. Each test walks a table, so a new rule of the script language needs a new
 * row rather than a new test.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "playtest/Script.h"

namespace velmora::playtest {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

std::vector<Command> Parse(const std::string& text) {
    std::istringstream stream(text);
    return ParseScript(stream);
}

TEST(Script, RefusesABadLineWithItsNumberAndWhatWasWanted) {
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"dance", "line 1: there is no command 'dance'"},
        {"ride", "line 1: too few arguments: ride F"},
        {"jump 0", "line 1: '0' is not a whole number from 1: jump F [STEP_ID]"},
        {"autoplay", "'' is not a plan: autoplay steps N"},
        {"autoplay steps 0", "'0' is not a whole number from 1"},
        {"autoplay minutes", "'minutes' needs a number"},
        {"autoplay floor 2", "'floor' takes nothing more"},
        {"wait", "too few arguments: wait SECONDS"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait nan", "'nan' is not a number of seconds"},
        {"stick 1.5 0 1", "'1.5' is not an axis from -1 to 1"},
        {"stick 1 0", "too few arguments: stick X Y SECONDS"},
        {"bench 2.5", "'2.5' is not a whole number from 1"},
        {"bench 0", "'0' is not a whole number from 1"},
        {"report now", "too many arguments: report"},
        {"overview a.png b.png", "too many arguments: overview FILE"},
        {"tap", "too few arguments: tap NAME"},
        {"# set up\n\nwait 1\n  stick 0 1 x  # go", "line 4: 'x' is not a number of seconds"},
    };
    for (const auto& [script, message] : cases) {
        try {
            Parse(script);
            // Reached when nothing was thrown; without it a wrongly accepted script would pass
            // unnoticed.
            ADD_FAILURE() << script << " was accepted";
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << script;
        }
    }
}

TEST(Script, KeepsATrailingNameWholeAndDropsComments) {
    const struct {
        std::string line;
        Verb verb;
        std::vector<std::string> arguments;
    } cases[] = {
        {"tap Buy  now   # the offer", Verb::Tap, {"Buy  now"}},
        {"goto Front desk", Verb::Goto, {"Front desk"}},
        {"shot out.png", Verb::Shot, {"out.png"}},
        {"shot out.png Lab bench", Verb::Shot, {"out.png", "Lab bench"}},
        {"\tstick -1 0.5 2\r", Verb::Stick, {"-1", "0.5", "2"}},
        {"autoplay  steps 7", Verb::Autoplay, {"steps", "7"}},
        {"autoplay floor", Verb::Autoplay, {"floor"}},
    };
    for (const auto& [line, verb, arguments] : cases) {
        const std::vector<Command> script = Parse("# comment only\n\n" + line);
        // Asserts rather than expects, since script[0] below would read past the end of an empty
        // result.
        ASSERT_EQ(script.size(), 1u) << line;
        EXPECT_EQ(script[0].verb, verb) << line;
        EXPECT_EQ(script[0].line, 3) << line;
        EXPECT_THAT(script[0].arguments, ElementsAreArray(arguments)) << line;
    }
}

}  // namespace
}  // namespace velmora::playtest
