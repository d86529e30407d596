/*
 * Reads the command line, the script and the optional configuration, then has one driver play the
 * script, writing to standard output. Bad input of these kinds ends the run before the driver
 * exists. The exit code is success when the script plays through, ends in a kill or only help was
 * asked for, and failure for the errors caught here.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ScreenSize.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"

namespace {

using namespace velmora;
using namespace velmora::playtest;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read '" + path + "'");
    std::ostringstream text;
    // An empty file gives an empty string, not an error.
    text << file.rdbuf();
    return text.str();
}

std::vector<Command> ReadScript(const std::string& path) {
    // Without a path the script is read from standard input to its end before play starts.
    if (path.empty()) return ParseScript(std::cin);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script '" + path + "'");
    return ParseScript(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> clock;
    std::string configFile;
    std::string size = "540x960";
    std::string scriptFile;

    CLI::App commandLine("Plays Velmora by a script, as fast as it goes and without a display.", "playtest");
    commandLine.add_option("--data-dir", dataFolder, "Where the game is saved")->type_name("DIR")->required();
    commandLine.add_option("--seed", seed, "The seed of the game's randomness (default: 1)")->type_name("N");
    commandLine.add_option("--clock", clock, "The server's time at the start")->type_name("UNIX_SECONDS");
    commandLine.add_option("--config", configFile, "A remote configuration document to serve")->type_name("FILE");
    commandLine.add_option("--size", size, "The screen's size (default: " + size + ")")->type_name("WxH");
    commandLine.add_option("SCRIPT", scriptFile, "One command a line (default: standard input)");

    try {
        commandLine.parse(argc, argv);
        // Whatever can be refused is read before the game starts.
        const glm::ivec2 screen = ParseScreenSize(size);
        const std::vector<Command> script = ReadScript(scriptFile);
        DriverOptions options{.game = {.dataFolder = dataFolder, .seed = seed, .clock = clock}, .screen = screen};
        if (!configFile.empty()) options.game.remoteConfig = ReadFile(configFile);

        Driver driver(options, std::cout);
        try {
            if (driver.Play(script) == Ending::Killed) {
                // A kill skips Quit and, through _Exit, destructors and exit handlers too; those
                // would have flushed the output, so it is flushed by hand first.
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            }
        } catch (const CommandFailed&) {
            // A failed command still quits the game in order, then goes on to the outer handlers
            // for the message and exit code.
            driver.Quit();
            throw;
        }
        driver.Quit();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help arrives as an exception derived from ParseError, so it must be caught first or
        // asking for help would count as failure.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        // Called for the message it prints; its own exit code is dropped.
        commandLine.exit(error);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
