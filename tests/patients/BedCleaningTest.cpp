/*
 * Checks that a player mops a dirty bed by standing at it for long enough, and that beds do not
 * get in each other's way. The player carries the mop, the mover and a collider, while each bed's
 * dirt is a tagged box with its own cleaning time. Tests move the player onto a bed, let time
 * pass, and read from the dirt's active state whether the bed is still dirty.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/PatientTags.h"
#include "patients/beds/CleanBed.h"
#include "patients/beds/CleaningBed.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

using namespace hospital;

class BedCleaningTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr float kCleaningSeconds = 1;

    BedCleaningTest() {
        BuildFloor();
        player.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        auto& mover = player.AddComponent<Mover>();
        mover.m_NavMeshAgent = player.AddComponent<NavAgent>();
        auto& mop = player.AddComponent<CleanBed>();
        mop.m_CleaningObject = player.AddChild("Mop");
        mop.m_Animator = player.AddComponent<Animator>(Body());
        mop.m_Mover = mover;
        mop.m_MedicineHolder = player.AddChild("Stack").AddComponent<MedicineHolder>();
    }

    /// A ward bed, already dirty.
    CleaningBed& DirtyBed(const Vec3& at) {
        PacientTreatment& treatment = Chair(at);
        GameObject& dirt = treatment.m_AiPatientActivitie->gameObject().AddChild("Dirt");
        // The dirt stays inactive while its parts are put together; ActivateCleaningArea comes
        // last, when the fields it may need are set.
        dirt.SetActive(false);
        dirt.SetTag(tags::kBedCleaning);
        dirt.AddComponent<BoxCollider>(Vec3{2, 1, 2});
        auto& bed = dirt.AddComponent<CleaningBed>();
        bed.m_MaxCleaningTime = kCleaningSeconds;
        bed.m_LabelPosition = dirt.AddChild("Label point", {0, 2, 0});
        bed.m_AiMovePosition = dirt.AddChild("Cleaner point", {1, 0, 0});
        bed.m_PatientTreatment = treatment;
        bed.m_Animator = dirt.AddComponent<Animator>(Body());
        bed.ActivateCleaningArea();
        return bed;
    }
    void StandAt(const CleaningBed& bed, double seconds) {
        player.SetPosition(bed.transform().position());
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    static bool Dirty(const CleaningBed& bed) { return bed.gameObject().activeSelf(); }

    Engine engine;
    GameObject& player = GameObject::Create("Player");
};

TEST_F(BedCleaningTest, TheMopCleansTheBedThePlayerStandsAtAndKeepsWhatWasDone) {
    CleaningBed& first = DirtyBed({-4, 0, 0});
    CleaningBed& second = DirtyBed({4, 0, 0});

    StandAt(first, kCleaningSeconds / 2);
    StandAt(second, kCleaningSeconds + 0.5);
    EXPECT_FALSE(Dirty(second)) << "not held back by the first bed";
    EXPECT_TRUE(Dirty(first));

    // This stay lasts 0.9 seconds, less than the 1 second of a whole cleaning, so it suffices only
    // together with the 0.5 from the first visit.
    StandAt(first, kCleaningSeconds / 2 + 0.4);
    EXPECT_FALSE(Dirty(first)) << "the first half was kept";
}

TEST_F(BedCleaningTest, ABedFinishedByACleanerLetsThePlayerMopTheNext) {
    CleaningBed& first = DirtyBed({-4, 0, 0});
    CleaningBed& second = DirtyBed({-3, 0, 0});  // the two overlap

    StandAt(first, 0.2);
    // A cleaner's whole second of work arrives in one call, finishing the bed while the player is
    // still mopping it.
    first.CleanBed(kCleaningSeconds);
    StandAt(first, 0.5);
    EXPECT_FALSE(Dirty(first));
    // The player has not moved, so the second bed must be taken up without the player leaving its
    // box and coming back.
    StandAt(first, kCleaningSeconds + 0.5);
    EXPECT_FALSE(Dirty(second));
}

}  // namespace
}  // namespace velmora
