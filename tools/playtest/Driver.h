#pragma once

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/Game.h"
#include "desktop/render/Photographer.h"
#include "engine/core/GameObject.h"
#include "playtest/Hand.h"
#include "playtest/Output.h"
#include "playtest/Script.h"

namespace velmora::playtest {

/// A scene to play on instead of the game's floors.
struct Stage {
    std::string name;
    Prefab build;
};

struct DriverOptions {
    GameOptions game;
    glm::ivec2 screen{540, 960};
    /// Registered after the game's own scenes, and opened as soon as the game has started.
    std::optional<Stage> stage;
};

enum class Ending { Played, Killed };

/// Plays the real game on a virtual clock, as fast as it goes and with no display, by a script. It acts only as a
/// person can, through the joystick and visible presses, and it reads the scene freely.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the game. Throws std::runtime_error when it cannot start here.
    Driver(const DriverOptions& options, std::ostream& out);

    /// Waits for a floor, then plays the commands in order and prints their JSON lines. Throws CommandFailed, naming
    /// the line, at the first command that fails or stalls.
    Ending Play(const std::vector<Command>& script);
    /// Quits in order, as closing the window does. Without it, what is left is what a killed process leaves.
    void Quit() { game_.Quit(); }

private:
    void Frame();
    /// What the report counts of a frame that has been played.
    void Observe();
    void Pass(double seconds);
    void WaitForFloor();
    void Run(const Command& command);

    void Stick(Vec2 stick, double seconds);
    void Goto(const std::string& name);
    void Tap(const std::string& name);
    /// Random pushes of the joystick and presses of visible buttons, as a child handed the phone gives.
    void Fumble(double seconds);
    /// Closes what covers the screen, walks into the elevator, waits for its panel and chooses the floor.
    void Ride(int floor);
    void CloseCovers();
    void Jump(int floor, const std::string& step);
    /// Lets frames pass until a floor other than `left` is active.
    void WaitForFloorOtherThan(const std::string& left);
    void Shot(const std::string& file, const std::string& name);
    void Overview(const std::string& file);
    void Bench(int frames);
    void LetGo();
    void PrintLine(const std::string& line);

    Game game_;
    desktop::Photographer photographer_;
    Hand hand_;
    StepWatch steps_;
    std::ostream& out_;
    /// The fumbling hand's own, so that it leaves the game's randomness as a script without it would.
    std::mt19937_64 fumbling_;
};

}  // namespace velmora::playtest
