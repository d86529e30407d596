/*
 * Checks how a patient agent is pooled and what it does when an activity ends. Take draws a
 * patient from the spawner and activates it at the door, SeatAt places it on a spot without
 * walking, and the tests then call LeaveOrStartAnotherActivitieAnimator and read the resulting
 * state. That call is made directly, so the outcome does not depend on playing the clips.
 */
#include <gtest/gtest.h>

#include "patients/Hospital.h"
#include "patients/agent/AiPatientAdditionalActivities.h"

namespace velmora {
namespace {

using namespace hospital;
using enum ActivitiesObjectEnum;
using State = AiPatientController::AiControllerStates;

class PatientAgentTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    PatientAgentTest() {
        BuildFloor();
        extras = GameObject::Create("Extras").AddComponent<AiPatientAdditionalActivities>();
        BuildPatientPool();
        door = GameObject::Create("Door");
    }

    AiPatientController& Take() const {
        AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        // The door is passed for both arguments, so every patient starts out from the same object.
        patient.OnActivateObject(*door, *door);
        return patient;
    }
    /// Seats the patient at once, as an arrival would.
    static void SeatAt(AiPatientController& patient, AiPatientActivitie& spot) {
        // The spot learns its occupant first, then the patient is tied to the spot, and last its
        // target is cleared so that it has nowhere left to walk.
        spot.EnvironmentUsingStarts(patient);
        patient.SetInteractiveObject(spot, false);
        patient.SetTarget(nullptr);
    }
    void Frames(int count) {
        while (count-- > 0) engine.Step(kFrame);
    }

    Engine engine;
    Ref<AiPatientAdditionalActivities> extras;
    Ref<GameObject> door;
};

TEST_F(PatientAgentTest, AReturnedCharacterIsHandedOutAgainBeforeANewOneIsMade) {
    AiPatientController& first = Take();
    AiPatientController& second = Take();
    EXPECT_NE(&first, &second);
    first.OnDisableObject();
    EXPECT_EQ(&Take(), &first);
}

TEST_F(PatientAgentTest, AtTheEndOfAnActivityOnlyAPatientStillIllChainsAndOnlyToARoomSpot) {
    struct Case {
        ActivitiesObjectEnum next;
        bool healed;
        State then;
    };
    // The first two cases chain because the patient is ill and the next spot belongs to a room.
    // The third differs from the first only in being healed, the fourth only in the kind of spot,
    // and either change alone sends the patient home. No extra spot exists here, so the healed
    // patient has no stop to make on its way.
    for (const Case& c :
         {Case{Patient_Room_, false, State::StartActivitie}, Case{DiagnozeDoctorChair, false, State::StartActivitie},
          Case{Patient_Room_, true, State::LeaveHospital}, Case{Medical_Strechter, false, State::LeaveHospital}}) {
        AiPatientController& patient = Take();
        SeatAt(patient, Spot(DoctorDiagnozeZone, {0, 0, 0}));
        if (c.healed) patient.ChangeSkinHealty();
        patient.MoveOnTo(Spot(c.next, {2, 0, 0}));
        patient.LeaveOrStartAnotherActivitieAnimator();
        EXPECT_EQ(patient.ReturnControllState(), c.then) << static_cast<int>(c.next) << " healed " << c.healed;
        // Hands the character back, so the next case draws on the pool again instead of adding one
        // more patient to the scene.
        patient.OnDisableObject();
    }
}

TEST_F(PatientAgentTest, AHealedPatientMakesOneExtraStopAndThenLeaves) {
    AiPatientActivitie& coffee = Spot(CoffeShopActivitie, {5, 0, 0});
    coffee.m_EnvironmentType = EnvironmentType::AdditionalActivities;
    // One frame lets the new spot become known to the extra activities before a patient asks for
    // one.
    Frames(1);

    AiPatientController& patient = Take();
    AiPatientActivitie& chair = Spot(Patient_Room_, {0, 0, 0});
    SeatAt(patient, chair);
    patient.ChangeSkinHealty();
    chair.EnvironmentUsingFinish();
    patient.LeaveOrStartAnotherActivitieAnimator();
    // No frame has run since the decision, so the coffee spot is taken the moment the patient
    // chooses it and not when it arrives. Two patients therefore cannot pick the same spot while
    // one is still walking.
    EXPECT_EQ(patient.ReturnPacientActivitie(), &coffee);
    EXPECT_EQ(coffee.occupant(), &patient);

    coffee.EnvironmentUsingFinish();  // its owner ends the stay
    patient.LeaveOrStartAnotherActivitieAnimator();
    EXPECT_EQ(patient.ReturnControllState(), State::LeaveHospital) << "the one free extra stop is not taken twice";
}

}  // namespace
}  // namespace velmora
