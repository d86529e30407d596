/*
 * Checks how spots are shared out between the reception desk and healed patients, and how the desk
 * and its seats move visitors on. Spots are registered by kind, and one frame is played before the
 * managers are asked for them. The rooms manager hands out room spots and waiting chairs, the
 * extras manager offers the coffee spot, and the desk serves its line only while a seat can be
 * had.
 */
#include <gtest/gtest.h>

#include "patients/Hospital.h"
#include "patients/agent/AiPatientActivitiesManager.h"
#include "patients/agent/AiPatientAdditionalActivities.h"
#include "patients/stations/ReceptionChair.h"
#include "patients/stations/ReceptionDeskManager.h"

namespace velmora {
namespace {

using namespace hospital;
using enum ActivitiesObjectEnum;
using State = AiPatientController::AiControllerStates;

class ReceptionTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    ReceptionTest() {
        BuildFloor();
        rooms = GameObject::Create("Rooms").AddComponent<AiPatientActivitiesManager>();
        extras = GameObject::Create("Extras").AddComponent<AiPatientAdditionalActivities>();
        BuildPatientPool();
    }

    static AiPatientActivitie& Registered(ActivitiesObjectEnum kind, const Vec3& at) {
        AiPatientActivitie& spot = Spot(kind, at);
        // The type is set before any frame runs, so the managers find it in place when they take
        // the spot in. That is why the tests play a frame after calling this.
        spot.m_EnvironmentType = EnvironmentType::AdditionalActivities;
        return spot;
    }
    static AiPatientController& SeatedAt(AiPatientActivitie& spot) {
        AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        // The spot's own transform serves as the starting place, so the walk that follows has no
        // distance to cover. WalkTo takes the spot at once: the first test finds the coffee spot
        // gone without playing a frame.
        patient.OnActivateObject(spot.transform(), spot.transform());
        patient.WalkTo(spot);
        return patient;
    }
    void Play(double seconds) {
        // Runs whole frames and rounds up, so Play(kFrame) makes exactly one step.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
    Ref<AiPatientActivitiesManager> rooms;
    Ref<AiPatientAdditionalActivities> extras;
};

TEST_F(ReceptionTest, AHealedPatientsExtraStopIsNeverASpotTheDeskHandsOut) {
    for (const ActivitiesObjectEnum kind :
         {Patient_Room_, Spec_Doctor_Room, Waiting_At_Patient_Room_Chair, Waiting_At_Spec_Doctor_Room_Chair}) {
        Registered(kind, {0, 0, 0});
    }
    AiPatientActivitie& coffee = Registered(CoffeShopActivitie, {3, 0, 0});
    Play(kFrame);

    // The pick may vary, so 20 draws are made while four other free spots are registered, and each
    // must give the coffee spot.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(extras->ReturnAdditionalActivitie(), &coffee);
    SeatedAt(coffee);
    EXPECT_EQ(extras->ReturnAdditionalActivitie(), nullptr) << "the room spots are free, yet not offered";
    // The waiting chair can still be had from the rooms manager, so it was kept from the extras
    // because of its kind and not because it was taken.
    EXPECT_NE(rooms->ReturnInteractiveObject(Waiting_At_Patient_Room_Chair), nullptr);
    EXPECT_EQ(rooms->ReturnInteractiveObject(CoffeShopActivitie), nullptr);
}

TEST_F(ReceptionTest, AReceptionSeatLetsEachVisitorGoAfterAWholeStay) {
    AiPatientActivitie& seat = Registered(Waiting_At_Patient_Room_Chair, {0, 0, 0});
    auto& chair = seat.gameObject().AddComponent<ReceptionChair>();
    chair.spot = seat;
    chair.staySeconds = 2;
    Play(kFrame);

    // The first visitor is taken away by other means halfway through its stay.
    AiPatientController& first = SeatedAt(seat);
    Play(1);
    // Discharge frees the seat at once, as the next check runs without a frame. The chair's count
    // for this visitor stands at about 1 of 2 seconds.
    first.Discharge();
    EXPECT_FALSE(seat.IsUsed());

    AiPatientController& second = SeatedAt(seat);
    // Had the first visitor's second been carried over, 1 + 1.5 would exceed the stay of 2 and the
    // seat would be empty by now. Counted afresh, the visitor is 1.5 s in and still seated; 1.2 s
    // more makes 2.7 and ends the stay.
    Play(1.5);
    ASSERT_EQ(second.ReturnControllState(), State::LoopActivitie);
    EXPECT_EQ(seat.occupant(), &second) << "the second visitor is not cut short by the first one's time";
    Play(1.2);
    EXPECT_FALSE(seat.IsUsed());
    EXPECT_NE(second.ReturnControllState(), State::LoopActivitie);
}

TEST_F(ReceptionTest, TheDeskServesItsLineOnlyWhileASeatIsFree) {
    // The desk component is made inside the builder, so its address is passed out through this
    // pointer, which is set by the time Instantiate returns.
    ReceptionDeskManager* built = nullptr;
    Instantiate("Desk", [&built](GameObject& desk) {
        desk.SetPosition({0, 0, -4});
        auto& reception = desk.AddComponent<ReceptionDeskManager>();
        reception.m_LabelPosition = desk.AddChild("Label point", {0, 2, 0});
        reception.m_ClientSpawnTime = 0.2f;
        for (int place = 0; place < 3; ++place) {
            // The places lie 1.5, 3 and 4.5 units in front of the desk, with the first in line
            // closest.
            reception.m_WaitingPositions.emplace_back(
                desk.AddChild("Place", {0, 0, 1.5f * static_cast<float>(place + 1)}));
        }
        built = &reception;
    });
    ReceptionDeskManager& reception = *built;
    // Clients come every 0.2 s, so 5 seconds fill the line. What keeps the desk from serving is
    // then the lack of a seat and not the lack of a client.
    Play(5);
    ASSERT_TRUE(!reception.CanServe()) << "no seat is registered yet";

    // Three seconds of service at 0.5 a frame put in about 90 units, far more than the desk is
    // given below once a seat exists, and yet the first client stays unpaid.
    for (double time = 0; time < 3; time += kFrame) {
        reception.ClientService(0.5f);
        engine.Step(kFrame);
    }
    EXPECT_FALSE(reception.IsFirstClientPaid()) << "with every seat taken, nobody is served";

    AiPatientActivitie& seat = Registered(Waiting_At_Patient_Room_Chair, {6, 0, 0});
    Play(kFrame);
    // Stops as soon as the seat is taken, so the checks below see the desk right after its first
    // client. The limit of 0.6 s allows about 36 calls and ends the loop if the desk never serves.
    for (double time = 0; time < 0.6 && !seat.IsUsed(); time += kFrame) {
        reception.ClientService(0.5f);
        engine.Step(kFrame);
    }
    EXPECT_TRUE(seat.IsUsed());
    EXPECT_TRUE(reception.IsFirstClientPaid());
    EXPECT_FALSE(reception.CanServe()) << "the only seat is now taken";
}

}  // namespace
}  // namespace velmora
