/*
 * Drives small screen widgets and checks what they show: a countdown text, a level bar, a floor
 * pad, a bubble kept on screen and an element that avoids the cut-out. The tests build the parts a
 * widget needs and set its fields by hand. Countdown, bar and pad are then started by calls, while
 * the bubble and the cut-out element find their place by themselves as the engine steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "presentation/widgets/KeepOnScreen.h"
#include "presentation/widgets/LevelProgressionBar.h"
#include "presentation/widgets/RugPlane.h"
#include "presentation/widgets/SafeArea.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {
namespace {

using Format = UITextTimer::Format;

/// A countdown on a button, between frames of a running game.
struct Countdown {
    Countdown() {
        GameObject& button = GameObject::Create("Button");
        timer = button.AddComponent<UITextTimer>();
        label = button.AddChild("Label").AddComponent<ui::Text>();
        // The size tags around unit letters use four fifths of this, which is where the 24 in the
        // expected texts comes from: 30 * 0.8.
        label->fontSize = 30;
        timer->buttonLabel = *label;
        engine.Step(Time::kPhysicsStep);
    }

    Engine engine;
    Ref<UITextTimer> timer;
    Ref<ui::Text> label;
};

TEST(UITextTimerTest, WritesTheWholeSecondsLeftInEachForm) {
    // DAYS still shows one full day as hours, 86400 as 24:00:00, and rounds up beyond it: 86461 is
    // a day and 61 seconds, written 2 D. A pattern replaces that rule: 90061 is one day, hour,
    // minute and second. MAJOR_MINOR writes two neighbouring units, so 5400 is 1h:30min, and
    // 90000, which is 25 hours, is a day and an hour.
    const struct {
        Format format;
        const char* pattern;
        int notationCount;
        int seconds;
        const char* shown;
    } cases[] = {
        {Format::SECONDS, "", 0, 42, "42"},
        {Format::MINUTES, "", 0, 3725, "62:05"},
        {Format::HOURS, "", 0, 3725, "01:02:05"},
        {Format::DAYS, "", 0, 86400, "24:00:00"},
        {Format::DAYS, "", 0, 86461, "2 D"},
        {Format::DAYS, "", 0, 172800, "2 D"},
        {Format::DAYS, "[D]:[H]:[M]:[S]", 0, 90061, "01:01:01:01"},
        {Format::MAJOR_MINOR, "", 0, 5400, "1h:30min"},
        {Format::MAJOR_MINOR, "", 0, 95, "1min:35s"},
        {Format::MAJOR_MINOR, "", 0, 90000, "1<size=24>D</size>:1<size=24>H</size>"},
        {Format::CUSTOM, "", 2, 1800, " < 1<size=24>H</size> "},
        {Format::CUSTOM, "", 4, 3605, " 1<size=24>H</size>  5<size=24>S</size> "},
    };
    // In CUSTOM, notationCount sets how far down the units go. With 2, the 1800 seconds come out
    // as less than one hour; with 4, the 3605 seconds come out as an hour and five seconds, with
    // the zero minutes left out.
    for (const auto& [format, pattern, notationCount, seconds, shown] : cases) {
        SCOPED_TRACE(shown);
        Countdown countdown;
        countdown.timer->format = format;
        countdown.timer->formattingString = pattern;
        countdown.timer->notationCount = notationCount;
        // The first step at once takes off the frame's time, so one second more shows `seconds`.
        countdown.timer->InitTimer(seconds + 1);
        EXPECT_EQ(countdown.label->text(), shown);
    }
}

TEST(UITextTimerTest, AFinishedCountdownIsAnnouncedOnceAndShowsNoNegativeTime) {
    Countdown countdown;
    int ups = 0;
    countdown.timer->OnTimerUp.Subscribe(*countdown.timer, [&] { ++ups; });
    // A countdown of no length finishes inside InitTimer, and the time taken off at once does not
    // push the text below zero.
    countdown.timer->InitTimer(0);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(countdown.label->text(), "00:00");

    countdown.timer->InitTimer(60);
    EXPECT_EQ(countdown.label->text(), "00:59");
    // The frames must outlast the minute, and those that run after its end must not raise the
    // event again.
    for (int frame = 0; frame < 4000; ++frame) countdown.engine.Step(Time::kPhysicsStep);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(countdown.label->text(), "00:00");
}

TEST(LevelProgressionBarTest, ALevelUpShowsTheFullOldGoalForASecondBeforeTheNewLevel) {
    Engine engine;
    GameObject& root = GameObject::Create("Level bar");
    auto& bar = root.AddComponent<LevelProgressionBar>();
    bar.m_Slider = root.AddChild("Fill").AddComponent<ui::Image>();
    bar.m_LevelText = root.AddChild("Level").AddComponent<ui::Text>();
    bar.m_StarCountText = root.AddChild("Stars").AddComponent<ui::Text>();
    bar.m_StarObject = root.AddChild("Star");
    const auto play = [&](double seconds) {
        for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep) {
            engine.Step(Time::kPhysicsStep);
        }
    };

    // The first call sets the old level without animation, and its goal of 20 is what the second
    // call first fills up to. Neither call passes the text 20/20, so the bar builds it from that
    // goal.
    bar.UpdateProgressionBar(1, 10, 20, "10/20", false);
    bar.UpdateProgressionBar(2, 20, 45, "20/45", true);
    play(0.9);
    EXPECT_EQ(bar.m_LevelText->text(), "1");
    EXPECT_EQ(bar.m_StarCountText->text(), "20/20");
    EXPECT_EQ(bar.m_Slider->fillAmount, 1);

    play(1);
    EXPECT_EQ(bar.m_LevelText->text(), "2");
    EXPECT_EQ(bar.m_StarCountText->text(), "20/45");
    EXPECT_FLOAT_EQ(bar.m_Slider->fillAmount, 20.0f / 45);
    EXPECT_EQ(bar.m_StarObject->localScale(), Vec3(1));
}

TEST(RugPlaneTest, APadSwellsWithoutAJumpAndIsIdleAgainOnceSwitchedOff) {
    Engine engine;
    GameObject& object = GameObject::Create("Pad");
    auto& pad = object.AddComponent<RugPlane>();
    pad.m_RugSprite = object.AddComponent<ui::Image>();
    pad.m_ColorRug = Color::Hex(0x5FCB52);

    pad.ActivateRugPlane();
    float before = 1;
    for (int frame = 0; frame < 15; ++frame) {
        // Activating again in the middle of the swelling must not start over from scale 1, or the
        // scale would drop below that of the frame before.
        if (frame == 5) pad.ActivateRugPlane();
        engine.Step(Time::kPhysicsStep);
        EXPECT_GE(object.localScale().x, before) << frame;
        before = object.localScale().x;
    }
    EXPECT_FLOAT_EQ(object.localScale().x, 1.1f);
    EXPECT_EQ(pad.m_RugSprite->color, Color::Hex(0x5FCB52));

    // The reset happens on switching off itself: no frame is run before the checks.
    object.SetActive(false);
    EXPECT_EQ(object.localScale(), Vec3(1));
    EXPECT_EQ(pad.m_RugSprite->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(KeepOnScreen, ABubbleNearAnEdgeSlidesInWholeAndOneInTheMiddleStays) {
    Engine engine;
    GameObject& eye = GameObject::Create("Camera");
    eye.SetPosition({0, 12, -10});
    eye.LookAt(kZero);
    const Camera& camera = eye.AddComponent<Camera>();
    const struct {
        float x;
        bool slides;
    } cases[] = {{-9, true}, {9, true}, {0, false}};
    for (const auto& [x, slides] : cases) {
        SCOPED_TRACE(x);
        GameObject& sign = GameObject::Create("Sign");
        sign.SetPosition({x, 1, 0});
        GameObject& canvas = ui::AddCanvas(sign, "Canvas", ui::Canvas::Mode::Billboard).gameObject();
        ui::Image& bubble = ui::Add<ui::Image>(canvas, "Bubble", {{}, {320, 60}});
        auto& keep = bubble.gameObject().AddComponent<KeepOnScreen>();
        keep.m_Rect = ui::Rect::Of(bubble.gameObject());
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);

        const ui::Rect& rect = *keep.m_Rect;
        // The bubble's left and right ends are taken in its own space, brought into the world and
        // then to pixels, so the check covers the whole width and not just the centre. One pixel
        // of slack allows for rounding.
        const float half = rect.size().x / 2;
        const float left = camera.WorldToScreen(rect.transform().TransformPoint({-half, 0, 0})).x;
        const float right = camera.WorldToScreen(rect.transform().TransformPoint({half, 0, 0})).x;
        EXPECT_GE(left, keep.m_Margin - 1);
        EXPECT_LE(right, Screen::size().x - keep.m_Margin + 1);
        EXPECT_EQ(rect.anchoredPosition().x != 0, slides);
        Destroy(sign);
    }
}

TEST(SafeArea, AnElementAtTheTopMovesOrShrinksOutOfTheCutOutBeyondWhatItAlreadyLeaves) {
    using Type = SafeArea::Type;
    // The element gives way by the cut-out less the ignored size, not below zero, times the
    // multiplier: (60 - 20) * 2 is 80, and 60 - 80 counts as 0. Shrinking by 40 leaves the bottom
    // edge in place, so the height goes from 100 to 60 and the centre moves down by half of that,
    // 20.
    const struct {
        const char* name;
        Type type;
        int cutout;
        float ignored;
        float multiplier;
        float y;
        float height;
    } cases[] = {
        {"no cut-out", Type::MoveDown, 0, 0, 1, 0, 100},
        {"moved down", Type::MoveDown, 60, 20, 1, -40, 100},
        {"moved at the multiplier", Type::MoveDown, 60, 20, 2, -80, 100},
        {"within what it leaves", Type::MoveDown, 60, 80, 1, 0, 100},
        {"shrunk from the top", Type::ResizeFromTop, 60, 20, 1, -20, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        // At the reference size one pixel of cut-out is one canvas unit, so the table's numbers
        // can be compared directly.
        Screen::SetSize(static_cast<int>(Screen::kReferenceSize.x), static_cast<int>(Screen::kReferenceSize.y),
                        c.cutout);
        GameObject& canvas = ui::AddCanvas(GameObject::Create("HUD"), "Canvas", ui::Canvas::Mode::Screen).gameObject();
        ui::Image& bar = ui::Add<ui::Image>(canvas, "Bar", {{}, {300, 100}});
        auto& safe = bar.gameObject().AddComponent<SafeArea>();
        safe.type = c.type;
        safe.ignoredSafeAreaSize = c.ignored;
        safe.offsetMultiplier = c.multiplier;
        engine.Step(1.0 / 60);

        const ui::Rect& rect = ui::Rect::Of(bar.gameObject());
        EXPECT_FLOAT_EQ(rect.anchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(rect.size().y, c.height);
    }
}

}  // namespace
}  // namespace velmora
