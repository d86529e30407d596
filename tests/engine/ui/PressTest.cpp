/*
 * Plays a finger on the UI and checks which element takes a press, what a drag turns it into and
 * whether the release counts as a click. Each test starts with a joystick on the screen and adds
 * its own buttons, covers or lists. The finger helpers all end in an engine step, so input has
 * been processed by the time the expectations run. Clicks add up in the shared `clicks` for a
 * whole test, so later expectations include the earlier ones.
 */
#include "UiFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Queries.h"

namespace velmora::ui {
namespace {

using testing::ElementsAre;

class PressTest : public UiFixture {
protected:
    // The base is 100 wide, so the stick is fully tilted 50 units from where the press began.
    PressTest() {
        Instantiate(
            "Joystick",
            [this](GameObject& root) {
                joystick = &root.AddComponent<FloatingJoystick>();
                joystick->background = Add<Image>(root, "Base", {{}, {100, 100}}).rect();
                joystick->handle = Add<Image>(*joystick->background, "Knob", {{}, {40, 40}}).rect();
            },
            &screen);
    }

    /// Looks down at the origin.
    static Camera& AddCamera() {
        GameObject& eye = GameObject::Create("Camera");
        eye.SetPosition({0, 12, -10});
        eye.LookAt(kZero);
        return eye.AddComponent<Camera>();
    }

    FloatingJoystick* joystick = nullptr;
};

TEST_F(PressTest, ADragSteersFromWhereItBeganAndKeysPushTheSameStick) {
    Press({100, 100});
    EXPECT_EQ(joystick->direction(), Vec2(0));
    // 25 of the 50 units to the right make half a tilt.
    Drag({125, 100});
    EXPECT_EQ(joystick->direction(), Vec2(0.5f, 0));
    // 800 units is far past the rim, so the tilt stops at length 1.
    Drag({100, 900});
    EXPECT_EQ(joystick->direction(), Vec2(0, 1));
    Release();
    EXPECT_EQ(joystick->direction(), Vec2(0));
    EXPECT_FALSE(Input::touchHeld());

    // The raw axes are about 1.41 long; the stick must still report a length of 1. The key press
    // also counts as a touch that begins now and, after one step, is merely held.
    Input::SetKeyAxes({-1, 1});
    EXPECT_TRUE(Input::touchBegan());
    Step();
    EXPECT_FALSE(Input::touchBegan());
    EXPECT_TRUE(Input::touchHeld());
    EXPECT_NEAR(glm::length(joystick->direction()), 1, 1e-5);
    joystick->SetEnabled(false);
    EXPECT_EQ(joystick->direction(), Vec2(0));
}

TEST_F(PressTest, AFingerThatStaysDownThroughALockSteersAgainAfterIt) {
    Press({100, 100});
    Drag({200, 100});
    joystick->SetEnabled(false);
    Step();
    EXPECT_EQ(joystick->direction(), Vec2(0));
    joystick->SetEnabled(true);
    Step();
    // The stick starts again from where the finger rested, (200, 100), so this drag is straight
    // up. Measured from the first press at (100, 100) it would be diagonal.
    Drag({200, 200});
    EXPECT_EQ(joystick->direction(), Vec2(0, 1));
}

TEST_F(PressTest, AButtonClicksOnlyWhenReleasedOnAndKeepsThePressFromTheJoystick) {
    Button& button = AddButton(screen, {{}, {100, 50}});
    std::string heard;
    button.onPress.Subscribe(button, [&] { heard += "press "; });
    button.onExit.Subscribe(button, [&] { heard += "exit "; });
    button.onEnter.Subscribe(button, [&] { heard += "enter "; });
    button.onRelease.Subscribe(button, [&] { heard += "release"; });

    Press(kMiddle);
    Drag({10, 10});
    Drag(kMiddle);
    Drag({10, 10});
    EXPECT_EQ(joystick->direction(), Vec2(0));
    Release();
    // The release is heard even off the button, after the exit, but only a release on it clicks.
    EXPECT_EQ(heard, "press exit enter exit release");
    EXPECT_EQ(clicks, 0);

    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    // The button reaches 50 from its middle and the finger is at 48. Scaled by 0.9 it reaches only
    // 45, yet the unmoved finger must still click.
    Press(kMiddle + Vec2(48, 0));
    button.transform().SetLocalScale(0.9f);
    Release();
    EXPECT_EQ(clicks, 2) << "it shrank away under a resting finger";

    button.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PressTest, AButtonThatGoesAwayDuringAPressDoesNotClick) {
    GameObject& hidden = AddButton(screen, {{}, {100, 50}}).gameObject();
    Press(kMiddle);
    hidden.SetActive(false);
    Release();

    GameObject& destroyed = AddButton(screen, {{}, {100, 50}}).gameObject();
    Press(kMiddle);
    Destroy(destroyed);
    // Moving after the destruction makes the UI handle a drag whose pressed button is gone; the
    // error count shows that this logs nothing.
    Drag(kMiddle + 1.0f);
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Log::errorCount(), 0);
}

TEST_F(PressTest, ABackdropCoversWhatIsBeneathUntilItHasFadedOut) {
    Button& button = AddButton(screen, {{}, {100, 50}});
    // The size tag is markup and must not show up in the text that the queries return.
    Add<Text>(button, "Caption", Stretched()).SetText("<size=9>BUY</size> 5");
    Add<Text>(screen, "OffScreen", {{900, 0}, {50, 50}}).SetText("unseen");
    auto& backdrop = Add<Image>(screen, "Backdrop", Stretched());
    // Added after the button, the backdrop lies over it. It takes the press, but the caption
    // beneath still counts as visible.
    backdrop.blocksPresses = true;

    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(VisibleTexts(), ElementsAre("BUY 5"));
    ASSERT_EQ(VisibleButtons().size(), 1u);
    EXPECT_THAT(VisibleButtons()[0].texts, ElementsAre("BUY 5"));
    EXPECT_EQ(VisibleButtons()[0].coveredBy, &backdrop.gameObject());

    backdrop.gameObject().AddComponent<CanvasGroup>().alpha = 0;
    EXPECT_EQ(VisibleButtons()[0].coveredBy, nullptr);
    Tap(VisibleButtons()[0].point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressTest, AWorldCanvasTakesPressesAndIsNeverMirrored) {
    const Camera& camera = AddCamera();
    for (const Canvas::Mode mode : {Canvas::Mode::Billboard, Canvas::Mode::World}) {
        for (const float yaw : {0.0f, 180.0f}) {
            GameObject& sign = GameObject::Create("Sign");
            sign.SetLocalPose({{1, 1, 2}, Yaw(yaw)});
            AddButton(AddCanvas(sign, "Canvas", mode).gameObject(), {{}, {80, 40}});

            const Element element = BuildDisplayList(&camera).front();
            const Vec2 center = camera.WorldToScreen(sign.position());
            // At a yaw of 180 the sign faces the other way, so these two checks would fail if its
            // right or top were flipped on screen.
            EXPECT_GT(element.ToScreen({10, 0}).x, center.x);
            EXPECT_GT(element.ToScreen({0, 10}).y, center.y);
            EXPECT_EQ(PressTarget(center + Vec2(100, 0)), nullptr);
            Tap(center);
            Destroy(sign);
        }
    }
    EXPECT_EQ(clicks, 4);
}

TEST_F(PressTest, DraggingAListScrollsItInsteadOfClickingARow) {
    ScrollView* list = nullptr;
    Instantiate(
        "List",
        [&](GameObject& root) {
            // Six rows of 100 in a window of 200 leave 400 to scroll. Dragging up by 100 therefore
            // moves the position from 1, the top, to 0.75.
            Rect::Of(root).SetSize({200, 200});
            auto& rows = Add<Layout>(root, "Rows", {{}, {200, 0}, kTop, kTop});
            rows.fitToContent = true;
            for (int i = 0; i < 6; ++i) AddButton(rows.gameObject(), {{}, {200, 100}});
            list = &root.AddComponent<ScrollView>();
            list->content = Rect::Of(rows.gameObject());
        },
        &screen);
    Step();
    EXPECT_EQ(VisibleButtons().size(), 2u);
    EXPECT_EQ(PressTarget(kMiddle - Vec2(0, 150)), nullptr) << "rows outside the window are cut off";

    Press(kMiddle);
    Drag(kMiddle + Vec2(0, 100));
    EXPECT_FLOAT_EQ(list->verticalPosition(), 0.75f);
    Drag(kMiddle + Vec2(0, 2000));
    Release();
    EXPECT_EQ(list->verticalPosition(), 0);
    EXPECT_EQ(clicks, 0);

    list->SetVerticalPosition(1);
    // 50 above the middle is inside the first row when the list is at its top.
    Tap(kMiddle + Vec2(0, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->verticalPosition(), 1);
}

}  // namespace
}  // namespace velmora::ui
