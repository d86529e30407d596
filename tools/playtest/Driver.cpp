/*
 * Plays a parsed script against the game by stepping it one sixtieth of a second at a time, so
 * waits are counted in frames and not in real time. Play waits for a floor, then passes the
 * commands one by one to Run, which picks the method for the verb. Those that push, press or walk
 * set hand_ and then call Frame, which steps the game and lets the counters look at the result.
 * Code that steps the game without Frame has to call Observe itself, as Bench does. A command that
 * cannot go on throws CommandFailed, and Play adds the script line to it.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <numbers>

#include "core/loading/SceneLoader.h"
#include "core/progression/GameProgressionManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "playtest/Autoplay.h"
#include "playtest/Buttons.h"
#include "playtest/Failure.h"
#include "playtest/GameFacts.h"
#include "playtest/Goals.h"
#include "playtest/SceneReading.h"
#include "playtest/Walk.h"
#include "production/elevator/ElevatorPanel.h"

namespace velmora::playtest {
namespace {

using WallClock = std::chrono::steady_clock;

/// The loading scene may wait for consent, configuration and the store before it opens a floor.
constexpr double kLongestLoad = 120;
constexpr desktop::Framing kFromAbove{.pitch = 90, .yaw = 0, .size = 1200};
/// Once standing still in the cabin, the player sees the floor panel pop up.
constexpr double kPanelShows = 1;
/// A floor's own start-up: its restore and replay of bought steps.
constexpr double kFloorStartUp = 2;
/// How long a person keeps closing pop-ups before giving up.
constexpr double kLongestCover = 30;
/// Of a fumbling hand's moves, the share that are presses; the others hold the stick for up to this long.
constexpr float kFumbledTaps = 0.3f;
constexpr double kLongestFumble = 2;

// Floor 2 is the scene "2_Floor". Ride and Jump compare this with the active scene's name, so
// floors have to be registered in this form.
std::string SceneOfFloor(int floor) {
    return fmt::format("{}_Floor", floor);
}

/// A floor is on when a scene is, and it is not the loading scene: the first registered, unless it is alone.
bool IsFloorActive() {
    // With the scenes "Loading" and "1_Floor", only the second counts as a floor. A stage that is
    // the sole scene is also the first one, and the size check lets it count.
    const std::string& active = Scenes::activeName();
    const std::vector<std::string> names = Scenes::names();
    return !active.empty() && (names.size() == 1 || active != names.front());
}

double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Null when no root bears the active scene's name; of several, the first is taken.
GameObject* ActiveSceneRoot() {
    for (GameObject* root : World::Get().roots()) {
        if (root->name() == Scenes::activeName()) return root;
    }
    return nullptr;
}

}  // namespace

// The fumbling hand is seeded with the game's seed, so the same seed and script fumble the same
// way again.
Driver::Driver(const DriverOptions& options, std::ostream& out)
    : game_(options.game), out_(out), fumbling_(options.game.seed) {
    photographer_.DescribeDevice(Device::Get());
    Screen::SetSize(options.screen.x, options.screen.y);
    // Registered before the check for scenes, so that a stage can be played even when the game
    // brings none of its own.
    if (options.stage) Scenes::Register(options.stage->name, options.stage->build);
    if (Scenes::names().empty()) throw std::runtime_error("the game has no scenes to play");
    game_.Start();
    // The tally is shared by the whole process, so it is cleared here for this game.
    StartCounting();
    // Start may have opened the stage already, and then it is not loaded a second time.
    if (options.stage && Scenes::activeName() != options.stage->name) Scenes::LoadNow(options.stage->name);
}

Ending Driver::Play(const std::vector<Command>& script) {
    // This stands outside the try block, as no command has begun and there is no line to name.
    WaitForFloor();
    for (const Command& command : script) {
        if (command.verb == Verb::Kill) {
            out_.flush();
            // The commands after a kill are not played, and Quit is not called here.
            return Ending::Killed;
        }
        try {
            Run(command);
        } catch (const std::exception& error) {
            // The hand is lifted without playing another frame, since stepping the game may be
            // what threw.
            hand_.LetGo();
            throw CommandFailed(fmt::format("line {} ({}): {}", command.line, command.text, error.what()));
        }
    }
    return Ending::Played;
}

void Driver::Frame() {
    game_.Step(kFrameSeconds);
    Observe();
}

void Driver::Observe() {
    // Runs before the report's own look, so that both have seen the same frame.
    Count();
    steps_.Observe(StepsDone(), Time::now());
}

void Driver::Pass(double seconds) {
    // Rounded to whole frames: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none.
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::WaitForFloor() {
    // 120 s make 7200 frames. The floor is checked before the count, so an open floor costs no
    // frame, and one that opens in the last frame still counts.
    for (auto frames = std::lround(kLongestLoad / kFrameSeconds); !IsFloorActive(); --frames) {
        if (frames == 0) {
            throw CommandFailed(fmt::format("waited {} s for a floor to open; the active scene is still '{}'",
                                            kLongestLoad, Scenes::activeName()));
        }
        Frame();
    }
}

void Driver::Run(const Command& command) {
    switch (command.verb) {
        case Verb::Wait:
            return Pass(command.Number(0));
        case Verb::Stick:
            return Stick({command.Number(0), command.Number(1)}, command.Number(2));
        case Verb::Goto:
            return Goto(command.arguments.at(0));
        case Verb::Tap:
            return Tap(command.arguments.at(0));
        case Verb::Autoplay:
            // The autoplayer gets Frame to step with, so its frames are counted like those of the
            // other commands.
            return Autoplayer(hand_, [this] { Frame(); }).Play(AutoplayPlan::From(command.arguments));
        case Verb::Ride:
            return Ride(static_cast<int>(command.Number(0)));
        case Verb::Jump:
            return Jump(static_cast<int>(command.Number(0)), command.Optional(1));
        case Verb::Shot:
            return Shot(command.arguments.at(0), command.Optional(1));
        case Verb::Overview:
            return Overview(command.arguments.at(0));
        case Verb::Bench:
            return Bench(static_cast<int>(command.Number(0)));
        case Verb::Random:
            return Fumble(command.Number(0));
        case Verb::Report:
            return PrintLine(ReportLine(steps_));
        // Play returns before it would pass this verb on.
        case Verb::Kill:
            break;
    }
}

void Driver::Stick(Vec2 stick, double seconds) {
    // The stick is set anew for each frame. One second gives 60 pushed frames, and LetGo adds one
    // more.
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        hand_.Steer(stick);
        Frame();
    }
    LetGo();
}

void Driver::Goto(const std::string& name) {
    Walk walk(name);
    // The walk is asked for a direction before each frame, and an empty answer ends it.
    while (const std::optional<Vec2> stick = walk.Next()) {
        hand_.Steer(*stick);
        Frame();
    }
    LetGo();
}

void Driver::Tap(const std::string& name) {
    // A tap takes two frames, one with the finger down and one in LetGo. Fumble counts on that
    // number.
    hand_.PressAt(ButtonToTap(name).point);
    Frame();
    LetGo();
}

void Driver::Fumble(double seconds) {
    std::uniform_real_distribution<float> share(0, 1);
    for (auto frames = std::lround(seconds / kFrameSeconds); frames > 0;) {
        std::vector<ui::VisibleButton> buttons = ui::VisibleButtons();
        std::erase_if(buttons, [](const auto& button) { return button.coveredBy || !button.button->interactable; });
        // When the thumb is blocked the stick is no use, so a button is pressed whatever the share
        // drawn. With no button left, the hand falls through to the stick.
        if (!buttons.empty() && (share(fumbling_) < kFumbledTaps || Hand::ThumbBlocked())) {
            const auto pick = static_cast<std::size_t>(share(fumbling_) * static_cast<float>(buttons.size()));
            // A share of 0.6 among 4 buttons gives 2.4, so index 2. The share can round up to 1,
            // which would give index 4, and the minimum keeps it at 3.
            hand_.PressAt(buttons[std::min(pick, buttons.size() - 1)].point);
            Frame();
            LetGo();
            // The press and the lift have used two frames. This may take the count to -1, so the
            // loops test for more than zero.
            frames -= 2;
            continue;
        }
        const float angle = share(fumbling_) * 2 * std::numbers::pi_v<float>;
        // The angle gives the direction and a second share the strength, from no push to a full
        // one.
        const Vec2 stick = share(fumbling_) * Vec2(std::cos(angle), std::sin(angle));
        // A share of 0.5 gives 60, held for 61 frames because zero is included, so even a share of
        // 0 plays one frame. The time left for fumbling may cut it short.
        for (auto held = std::lround(share(fumbling_) * kLongestFumble / kFrameSeconds); held >= 0 && frames > 0;
             --held, --frames) {
            // Nothing to push while the screen is covered by what has no button, or between floors.
            if (FindObject<ui::FloatingJoystick>() && !Hand::ThumbBlocked()) hand_.Steer(stick);
            Frame();
        }
        LetGo();
        // Pays for the frame that LetGo has just played.
        --frames;
    }
}

void Driver::Ride(int floor) {
    const std::string left = Scenes::activeName();
    // Refused early, because the wait at the end is for a scene other than this one and would run
    // out.
    if (left == SceneOfFloor(floor)) throw CommandFailed(fmt::format("the player is on floor {} already", floor));
    // Already standing in the cabin with its panel open, the player chooses at once.
    const ElevatorPanel* panel = FindObject<ElevatorPanel>();
    if (!panel || !panel->isPopupShown) {
        CloseCovers();
        Goto("Elevator");
        Pass(kPanelShows);
    }
    const UIFloorButton* row = nullptr;
    for (const UIFloorButton* button : FindObjects<UIFloorButton>()) {
        if (button->floorIndex == floor) row = button;
    }
    if (!row) throw CommandFailed(fmt::format("the elevator's panel shows no floor {}", floor));
    if (!row->isUnlocked) throw CommandFailed(fmt::format("floor {} is locked", floor));
    // The row is pressed by its label's text, through the same search as a scripted tap.
    Tap(row->floorNameLabel->text());
    WaitForFloorOtherThan(left);
}

void Driver::CloseCovers() {
    // A pop-up's close or collect button may appear only once it has finished showing itself.
    for (auto frames = std::lround(kLongestCover / kFrameSeconds); frames > 0; --frames) {
        // Looked for again on each round, since closing one cover can leave another in view.
        const GoalPtr cover = CloseWhatCovers();
        if (!cover) return;
        if (const std::optional<Vec2> press = cover->press()) {
            hand_.PressAt(*press);
            Frame();
            LetGo();
        } else {
            Frame();
        }
    }
    throw CommandFailed(fmt::format("the screen stayed covered for {} s", kLongestCover));
}

void Driver::Jump(int floor, const std::string& step) {
    const std::string scene = SceneOfFloor(floor);
    // On the right floor already, nothing is loaded and only the step is applied.
    if (Scenes::activeName() != scene) {
        const std::string left = Scenes::activeName();
        SceneLoader* loader = SceneLoader::Instance();
        if (!loader) throw CommandFailed("there is no scene loader to jump with");
        loader->LoadSceneWithAnim(scene);
        WaitForFloorOtherThan(left);
    }
    Pass(kFloorStartUp);
    if (step.empty()) return;
    GameProgressionManager* progression = FindObject<GameProgressionManager>();
    if (!progression) throw CommandFailed(fmt::format("floor {} has no progression", floor));
    // Unlocks one after another until the progression calls itself finished; a finished one is
    // left as it is.
    if (step == "end") {
        while (!progression->finished()) progression->DebuglevelUnlock();
    } else {
        int id = 0;
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), id);
        // The whole text has to be a number: "12" is step 12, while "12a" stops at the "a" and is
        // refused.
        if (error != std::errc() || end != step.data() + step.size())
            throw CommandFailed(fmt::format("'{}' is neither a step id nor 'end'", step));
        progression->UnlockProgressById(id);
    }
    Pass(kFloorStartUp);
}

void Driver::WaitForFloorOtherThan(const std::string& left) {
    // Both tests are needed: on the way from one floor to the next the loading scene has another
    // name, but it is not a floor.
    for (auto frames = std::lround(kLongestLoad / kFrameSeconds); Scenes::activeName() == left || !IsFloorActive();
         --frames) {
        if (frames == 0) throw CommandFailed(fmt::format("waited {} s for a floor to follow '{}'", kLongestLoad, left));
        Frame();
    }
    Pass(kFloorStartUp);
}

void Driver::Shot(const std::string& file, const std::string& name) {
    if (name.empty()) return photographer_.WholeScreen().SavePng(file);
    const GameObject* player = PlayerBody();
    // Of several matches the one nearest the player is pictured, or nearest the origin when there
    // is no player.
    const GameObject* subject = NearestInWorld(name, player ? player->position() : kZero, nullptr);
    if (!subject)
        throw CommandFailed(fmt::format("there is no active object named '{}' or with such a component", name));
    photographer_.ScreenCenteredOn(subject->position()).SavePng(file);
}

void Driver::Overview(const std::string& file) {
    const GameObject* floor = ActiveSceneRoot();
    if (!floor) throw CommandFailed("the active scene has no root to picture");
    // The test accepts any position, so that no figure is left out of posing for where it stands.
    Animator::PoseForDrawing([](const Vec3&) { return true; });
    photographer_.Framed(VisibleBounds(*floor), kFromAbove).SavePng(file);
}

void Driver::Bench(int frames) {
    BenchResult result;
    for (int frame = 0; frame < frames; ++frame) {
        // Only the game's own frame is timed, not what the scripted player counts between frames.
        const auto start = WallClock::now();
        game_.Step(kFrameSeconds);
        result.logicMs.push_back(MillisecondsSince(start));
        // Kept between the two timed spans, so that neither includes it.
        Observe();
        const auto drawStart = WallClock::now();
        const desktop::DrawStats drawn = photographer_.DrawFrame();
        result.drawMs.push_back(MillisecondsSince(drawStart));
        // Times are kept for each frame, but of the counts only the peak: 900, 1200 and 1000
        // triangles report 1200.
        result.triangles = std::max(result.triangles, drawn.triangles);
        result.drawCalls = std::max(result.drawCalls, drawn.drawCalls);
    }
    PrintLine(BenchLine(result));
}

void Driver::LetGo() {
    // The game reads the lift in a frame of its own, so that the next command finds the hand off the screen.
    hand_.LetGo();
    Frame();
}

void Driver::PrintLine(const std::string& line) {
    // Flushes with each line, so that a printed line is not lost if the process ends abruptly.
    out_ << line << std::endl;
}

}  // namespace velmora::playtest
