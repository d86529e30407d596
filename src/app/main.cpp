/*
 * Turns the command line into GameOptions and a window size, plays the game through a
 * DesktopShell, and maps the outcome to an exit status. Expected failures become one line on the
 * error stream.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/DesktopShell.h"
#include "app/ScreenSize.h"

namespace {

int Run(int argc, char** argv) {
    using namespace velmora;

    std::string dataFolder;
    std::string size = "540x960";
    CLI::App commandLine("Velmora: run a hospital. Drag the mouse, or use WASD or the arrow keys, to walk.", "velmora");
    commandLine.set_version_flag("--version", "velmora " VELMORA_VERSION);
    commandLine.add_option("--data-dir", dataFolder, "Where the game is saved (default: $XDG_DATA_HOME/velmora)")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The window's size (default: " + size + ")")->type_name("WxH");

    try {
        commandLine.parse(argc, argv);
        // A bad size throws here, before the shell opens a window or touches the data folder.
        const glm::ivec2 windowSize = ParseScreenSize(size);
        // A fresh seed for every start; GameOptions on its own would use 1.
        GameOptions options{.dataFolder = dataFolder, .seed = std::random_device()()};
        if (dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath("velmora");
        DesktopShell(options, windowSize).Run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so this handler has to come first, or --help and
        // --version would be reported as errors.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora: " << error.what() << " (see velmora --help)\n";
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Run reports what it expects to go wrong; this catches the rest, such as a failure to set up the options.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "velmora: could not start\n";
    }
    return EXIT_FAILURE;
}
