/*
 * Runs scripts through the driver on a small hand-built stage and checks the printed report, and
 * the error raised by a walk that cannot start. BuildWard lays out the room and HUD, Walker passes
 * the joystick's direction to the mover on each update, and Tally turns button taps into label
 * text that the report then shows. Every run gets a fresh folder and a fixed clock and seed, so
 * that two runs can be compared.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "production/player/Mover.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

using testing::Contains;

/// Walks the player by the joystick, as the game's controller does, and nothing more.
class Walker final : public Component {
public:
    Required<Mover> mover;

private:
    void OnUpdate() override {
        const auto* joystick = FindObject<ui::FloatingJoystick>();
        // With no joystick in the scene the direction is zero, so the mover is told to stand still
        // instead of keeping its last direction.
        const Vec2 stick = joystick ? joystick->direction() : Vec2(0);
        mover->SetMoveDirection(stick.x, stick.y);
    }
};

class Tally final : public Component {
public:
    Required<ui::Text> label;

    // Increments before writing, so the first tap makes the label read "Taps: 1", the text kScript
    // taps by later.
    void Count() { label->SetText(fmt::format("Taps: {}", ++taps_)); }

private:
    int taps_ = 0;
};

/// A room split by a wall, with a bed behind it, a camera looking up the room, a walking player and a HUD with a
/// joystick and one button that counts its taps.
void BuildWard(GameObject& root) {
    root.AddChild("Floor").AddComponent<NavFloor>(Vec2{12, 12});
    root.AddChild("Wall", {0, 0, 2}).AddComponent<NavObstacle>(Vec2{6, 0.4f});
    root.AddChild("Bed", {1, 0, 4});

    GameObject& eye = root.AddChild("Camera", {0, 12, -10});
    eye.LookAt(kZero);
    eye.AddComponent<Camera>();

    GameObject& body = root.AddChild("Player", {0, 0, -2});
    auto& mover = body.AddComponent<Mover>();
    mover.m_NavMeshAgent = body.AddComponent<NavAgent>();
    body.AddComponent<Walker>().mover = mover;

    GameObject& hud = ui::AddCanvas(root, "HUD", ui::Canvas::Mode::Screen).gameObject();
    GameObject& stick = ui::AddRect(hud, "Joystick", ui::Stretched());
    auto& joystick = stick.AddComponent<ui::FloatingJoystick>();
    joystick.background = ui::Add<ui::Image>(stick, "Base", {{}, {160, 160}}).rect();
    joystick.handle = ui::Add<ui::Image>(*joystick.background, "Knob", {{}, {64, 64}}).rect();

    auto& counter = ui::Add<ui::Image>(hud, "Counter", {{0, -40}, {220, 80}, ui::kTop, ui::kTop});
    auto& tally = counter.gameObject().AddComponent<Tally>();
    tally.label = ui::Add<ui::Text>(counter, "Label", ui::Stretched());
    tally.label->SetText("Taps: 0");
    counter.gameObject().AddComponent<ui::Button>().onClick.Subscribe(tally, &Tally::Count);
}

// Taps the counter twice, first by its object name and then by the label text the first tap
// produced, so the second tap finds its target only if the first one counted.
constexpr const char* kScript = R"(
wait 0.5
stick 1 0 0.5
stick -0.4 0.8 0.75
tap Counter
goto Bed      # round the wall
tap Taps: 1
wait 0.25
report
)";

std::string Play(std::uint64_t seed) {
    const TempFolder folder;
    std::istringstream script(kScript);
    std::ostringstream out;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = seed, .clock = 1'700'000'000},
                   .stage = Stage{"Test ward", BuildWard}},
                  out);
    EXPECT_EQ(driver.Play(ParseScript(script)), Ending::Played);
    driver.Quit();
    return out.str();
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameReportInFreshFolders) {
    const std::string first = Play(7);
    // The whole output is compared as text, so any difference in order, number or wording between
    // the two runs fails.
    EXPECT_EQ(Play(7), first);

    const auto report = nlohmann::json::parse(first);
    EXPECT_EQ(report["scene"], "Test ward");
    EXPECT_THAT(report["texts"], Contains("Taps: 2"));
    // The bed stands at x 1, z 4, while the player began at z -2 with the wall at z 2 between
    // them, so ending here shows that goto got past the wall.
    EXPECT_NEAR(report["player"][0].get<float>(), 1, 0.1f);
    EXPECT_NEAR(report["player"][2].get<float>(), 4, 0.1f);
    EXPECT_EQ(report["errors"], 0);
}

TEST(Driver, AWalkGivesUpWithTheReasonWhenSomethingKeepsTheJoystick) {
    const TempFolder folder;
    std::ostringstream out;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = 1'700'000'000},
                   .stage = Stage{"Test ward", BuildWard}},
                  out);
    // The stage has to be running before its joystick can be found and disabled; the walk is then
    // a second script on the same driver.
    std::istringstream wait("wait 0.5\n");
    ASSERT_EQ(driver.Play(ParseScript(wait)), Ending::Played);
    // As a pop-up that waits for a tap holds it.
    FindObject<ui::FloatingJoystick>()->SetEnabled(false);
    std::istringstream walk("goto Bed\n");
    EXPECT_THAT([&] { driver.Play(ParseScript(walk)); },
                testing::ThrowsMessage<CommandFailed>(testing::HasSubstr("the joystick is locked")));
    driver.Quit();
}

}  // namespace
}  // namespace velmora::playtest
