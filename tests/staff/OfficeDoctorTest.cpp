/*
 * Runs an office doctor against a fake desk inside a real engine, checking how he is hired, how
 * fast he works and how he treats upgrades and rush hour. The fixture wires an upgrade catalogue,
 * a desk and a doctor who starts inactive, and each test then brings him in through Upgrade or
 * ActivateInGameStart. Simulated time moves only when the engine is stepped, so a measured
 * duration is a count of frames. A service is two seconds of work divided by the speed of whoever
 * does it, and the expected times follow from that.
 */
#include <gtest/gtest.h>

#include "patients/stations/ServiceStation.h"
#include "presentation/labels/Label.h"
#include "staff/Ward.h"
#include "staff/medical/AiDiagnozeDoctor.h"

namespace velmora {
namespace {

using namespace ward;

/// A desk of two seconds' work that counts its services; as at the office, its working effect lasts until the work
/// done reaches the server's speed.
class Desk : public WorkStation {
public:
    int served = 0;
    bool working = false;

    void Seat() { MarkReady(); }
    // Compares work done with the speed, not with the two seconds a service needs. At speed 1 the
    // effect may end after one second of work, halfway through the service.
    bool CanSetDiagnozePatient(float serviceSpeed) const override { return elapsed() >= serviceSpeed; }
    void ActivateOperationEffect() override { working = true; }
    void DisableOperationEffect() override { working = false; }

private:
    void OnServiceComplete() override { ++served; }
};

// An empty marker: finding one in the scene proves that the unlock effect was spawned.
class Burst : public Component {};

class OfficeDoctorTest : public testing::Test {
protected:
    OfficeDoctorTest() {
        hospital::BuildFloor();
        GameObject& upgradesObject = GameObject::Create("Upgrades");
        // The object stays inactive until its database is filled, so the controller does not
        // become active with an empty catalogue.
        upgradesObject.SetActive(false);
        upgrades = upgradesObject.AddComponent<UpgradeController>();
        UpgradeData work;
        work.upgradeLabel = "doctor work";
        work.upgradeType = UpgradeType::INCREASE_WORK_SPEED;
        work.upgradeScopeType = UpgradeScopeType::DOCTOR;
        // Starting at 1 with a step of 1, the speed is 1 plus the level: one purchase gives 2, a
        // second gives 3.
        work.initialValue = 1;
        work.upgradeValueStep = 1;
        work.maxLevel = 5;
        upgrades->upgradesDatabase.upgradesDatabase = {work};
        upgradesObject.SetActive(true);

        Instantiate("Desk", [this](GameObject& root) {
            auto& built = root.AddComponent<Desk>();
            // The two label points differ in the sign of z, which is how a test tells whose side
            // the label is on.
            built.m_LabelPosition = root.AddChild("Label at player", {0, 2, -1});
            built.m_LabelAIPosition = root.AddChild("Label at doctor", {0, 2, 1});
            built.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
            desk = built;
        });

        GameObject& object = GameObject::Create("Doctor");
        // Left inactive at the end of the constructor; the tests watch for the moment when hiring
        // turns it on.
        object.SetActive(false);
        object.SetPosition({0, 0, 1});
        auto& agent = object.AddComponent<NavAgent>();
        auto& animator = object.AddComponent<Animator>(hospital::Body());
        auto& mover = object.AddComponent<AiMover>();
        mover.m_NavMeshAgent = agent;
        mover.m_Animator = animator;
        auto& hired = object.AddComponent<AiDiagnozeDoctor>();
        hired.m_AiMover = mover;
        hired.m_Animator = animator;
        hired.DiagnozeManager = desk->gameObject();
        hired.m_UnlockParticals = [](GameObject& root) { root.AddComponent<Burst>(); };
        doctor = hired;
    }

    // Runs whole frames, so it can overshoot the requested time by up to one frame.
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    /// Seats a patient and plays until the desk has served it.
    double ServiceSeconds() {
        desk->Seat();
        // The count is compared with its value at the start, so earlier services don't matter. If
        // nothing is served the loop stops at ten seconds and the caller's time check fails
        // instead of hanging.
        const int before = desk->served;
        double time = 0;
        for (; desk->served == before && time < 10; time += kFrame) engine.Step(kFrame);
        return time;
    }
    const Label& label() const { return *desk->GetReturnLabel(); }

    // Declared first, so the engine exists before the references below it and before the
    // constructor body creates objects, and is destroyed after those references.
    Engine engine;
    Ref<UpgradeController> upgrades;
    Ref<Desk> desk;
    Ref<AiDiagnozeDoctor> doctor;
};

TEST_F(OfficeDoctorTest, HiredAtABusyDeskTheDoctorComesHalfASecondLaterAndMovesTheLabelToItsSide) {
    desk->Seat();
    ASSERT_TRUE(label().shown());
    doctor->Upgrade();
    // The level rises at once, while the doctor's object is switched on only after the delay.
    EXPECT_EQ(doctor->m_LevelWorker, 1);
    EXPECT_FALSE(doctor->gameObject().activeSelf());
    Play(0.2);
    EXPECT_FALSE(label().shown()) << "hidden while the doctor comes";
    // Now 0.6 seconds in total, just past the half second.
    Play(0.4);
    EXPECT_TRUE(doctor->gameObject().activeSelf());
    EXPECT_NE(FindObject<Burst>(), nullptr);
    EXPECT_TRUE(label().shown());
    EXPECT_NEAR(label().transform().position().z, 1, 1e-4f) << "at the doctor's side";

    // With both desk and doctor off, the next hire has no busy desk to wait for and must take
    // effect without a frame being played.
    desk->gameObject().SetActive(false);
    doctor->gameObject().SetActive(false);
    doctor->Upgrade();
    EXPECT_TRUE(doctor->gameObject().activeSelf()) << "a desk that is not there is taken over at once";
}

TEST_F(OfficeDoctorTest, HiredAtADeskWithNobodyWaitingTheDoctorStillPutsTheDesksLabelUp) {
    ASSERT_FALSE(label().shown());
    doctor->Upgrade();
    Play(0.6);
    EXPECT_TRUE(doctor->gameObject().activeSelf());
    EXPECT_TRUE(label().shown());
}

TEST_F(OfficeDoctorTest, AnUpgradeSurvivesARestartRushHourHalvesTheServiceAndAnUpgradeBoughtMeanwhileWaits) {
    // Bought on an earlier visit: the restored doctor reads it on its first frame.
    upgrades->IncreaseUpgradeLevel("doctor work", false);
    doctor->ActivateInGameStart();
    Play(kFrame);
    EXPECT_FLOAT_EQ(doctor->m_PacientServiceSpeed, 2);
    // Two seconds of work at speed 2.
    EXPECT_NEAR(ServiceSeconds(), 1, 0.05);

    doctor->EnableBuff();
    // The second call must change nothing: 2 doubles to 4, and compounding would give 8.
    doctor->EnableBuff();
    EXPECT_FLOAT_EQ(doctor->m_PacientServiceSpeed, 4) << "rush hour never compounds";
    EXPECT_NEAR(ServiceSeconds(), 0.5, 0.05);

    upgrades->IncreaseUpgradeLevel("doctor work", false);
    EXPECT_FLOAT_EQ(doctor->m_PacientServiceSpeed, 4) << "held back during rush hour";
    // Ending rush hour lets the second purchase through: the speed becomes 1 + 2 = 3, not the 2 it
    // had before. The repeated call must not lower it further.
    doctor->DisableBuff();
    doctor->DisableBuff();
    EXPECT_FLOAT_EQ(doctor->m_PacientServiceSpeed, 3);
    EXPECT_NEAR(ServiceSeconds(), 2.0 / 3, 0.05);
}

TEST_F(OfficeDoctorTest, TheDoctorWorksUntilTheWorkDoneReachesItsSpeedAndServesWithThePlayer) {
    doctor->ActivateInGameStart();
    desk->Seat();
    Play(0.5);
    EXPECT_TRUE(desk->working);
    Play(0.6);
    EXPECT_FALSE(desk->working) << "past one second of work at speed 1";
    Play(1);
    EXPECT_EQ(desk->served, 1);

    desk->Seat();
    double time = 0;
    for (; desk->served == 1 && time < 10; time += kFrame) {
        // The player adds one frame of work on top of the doctor's own in the same step, so two
        // seconds of work pass in about one.
        desk->ClientService(static_cast<float>(kFrame));  // the player on the pad, at speed 1
        engine.Step(kFrame);
    }
    EXPECT_NEAR(time, 1, 0.05) << "the two together take half the time";
}

}  // namespace
}  // namespace velmora
