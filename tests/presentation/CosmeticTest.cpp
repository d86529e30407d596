/*
 * Drives two scale animations in physics steps and reads the result from the object's local scale.
 * Button events are raised by hand, with no pointer or canvas involved.
 */
#include <gtest/gtest.h>

#include "engine/Gameplay.h"
#include "engine/ui/Button.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"

namespace velmora {
namespace {

void Play(Engine& engine, double seconds) {
    // The tolerance keeps rounding in the summed steps from adding one step too many.
    for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep) {
        engine.Step(Time::kPhysicsStep);
    }
}

// Leaving while pressed restores the full size, and coming back shrinks the button again without a
// new press. A button that is not interactable stays at 1 throughout. Each 0.2 seconds of play
// gives the scale time to settle before it is read.
TEST(UIButtonScaleAnimTest, APressedButtonFollowsThePointerOffAndBackAndReturnsOnRelease) {
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        Engine engine;
        GameObject& object = GameObject::Create("Button");
        auto& button = object.AddComponent<ui::Button>();
        button.interactable = interactable;
        object.AddComponent<UIButtonScaleAnim>();
        const float pressed = interactable ? 0.9f : 1;

        button.onPress.Raise();
        Play(engine, 0.2);
        EXPECT_FLOAT_EQ(object.localScale().x, pressed);
        button.onExit.Raise();
        Play(engine, 0.2);
        EXPECT_FLOAT_EQ(object.localScale().x, 1);
        button.onEnter.Raise();
        Play(engine, 0.2);
        EXPECT_FLOAT_EQ(object.localScale().x, pressed);
        button.onRelease.Raise();
        Play(engine, 0.2);
        EXPECT_FLOAT_EQ(object.localScale().x, 1);
    }
}

TEST(PressMeAnimationTest, OnlyTheButtonEnabledLastBeats) {
    Engine engine;
    GameObject& first = GameObject::Create("First");
    first.AddComponent<PressMeAnimation>();
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<PressMeAnimation>();
    bool firstBeat = false, secondBeat = false;
    for (int frame = 0; frame < 150; ++frame) {
        Play(engine, Time::kPhysicsStep);
        // Gathered over all 150 frames, because a single reading could fall between two beats.
        firstBeat |= first.localScale().x > 1;
        secondBeat |= second.localScale().x > 1;
    }
    EXPECT_FALSE(firstBeat);
    EXPECT_TRUE(secondBeat);
}

}  // namespace
}  // namespace velmora
