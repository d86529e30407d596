/*
 * Checks a character's sitting, lying and rising by firing animator triggers and stepping the
 * engine, then checks the meshes of the roles. The fixture counts the event raised at the end of
 * an activity, so a test can tell one clean rise from a missed or repeated one.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/characters/Character.h"
#include "engine/core/Engine.h"

namespace velmora::content {
namespace {

class CharacterTest : public testing::Test {
protected:
    CharacterTest() {
        animator.Bind(kActivityEndEvent, root, [this] { ++timesRisen; });
    }

    void Play(float seconds) {
        for (float time = 0; time < seconds; time += 0.02f) engine.Step(0.02);
    }

    // Members are built in this order: the character needs the root, and the animator reference
    // points into the character.
    Engine engine;
    GameObject& root = GameObject::Create("Patient");
    Character character = AddCharacter(root, ChildLook(0));
    Animator& animator = character.animator;
    int timesRisen = 0;
};

TEST_F(CharacterTest, SitsOnTheSeatAndGetsUpEvenWhenCalledWhileSittingDown) {
    // Nothing is drawn here, so without this the bones would not be posed and the hip check would
    // fail.
    animator.posesOnlyWhenDrawn = false;
    animator.SetOverrides(
        Animations({.activity = {.posture = Posture::Sit, .place = {0, 0.5f, -1}, .age = Age::Child}}));
    animator.SetTrigger("StartActivitie");
    Play(1);
    EXPECT_LT(Distance(character.bone(Bone::Hips).position(), {0, 0.55f, -1}), 0.05f);

    animator.SetTrigger("StartActivitie");
    // A tenth of a second leaves the character still sitting down when it is called up.
    Play(0.1f);
    animator.SetTrigger("EndActivitie");
    Play(2);
    EXPECT_EQ(timesRisen, 1);
    EXPECT_EQ(animator.stateName(), "Move");
}

TEST_F(CharacterTest, GetsUpAfterAStretcherFirstAidAndABed) {
    for (const char* trigger : {"LoopActivitie", "FirstHelp", "LoopActivitie", "EndActivitie"}) {
        animator.SetTrigger(trigger);
        Play(1);
    }
    EXPECT_EQ(timesRisen, 1);
    EXPECT_EQ(animator.stateName(), "Move");
}

TEST(Looks, EveryRoleHasAUniformOfItsOwnWithinTheTriangleBudget) {
    std::set<MeshPtr> uniforms;
    for (int role = 0; role <= static_cast<int>(Role::Obstetrician); ++role) {
        // insert() reports false for a mesh already in the set, so two roles sharing one fail
        // here.
        EXPECT_TRUE(uniforms.insert(CharacterMesh(PlayerLook(Role{role}))).second) << role;
        EXPECT_LT(CharacterMesh(StaffLook(Role{role}))->triangleCount(), 1300u) << role;
    }
}

}  // namespace
}  // namespace velmora::content
