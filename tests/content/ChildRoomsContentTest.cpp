/*
 * Places a diagnosis room, a dentist room and a play room for children on one floor, each with
 * seats and its own stations, and checks the result as a whole. One test runs the general content
 * check over the floor. The other checks that a doctor can still reach a station while it has no
 * child to serve. Both rely on the fixture having built the floor and registered the medicine
 * kinds first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/FourthFloorRoomsTest.h"
#include "content/PlayerStandIn.h"
#include "content/floor/Floor.h"
#include "content/floor/FloorCheck.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/rooms/Rooms.h"
#include "content/stations/Stations.h"
#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/Navigation.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/children/ChildDiagnoze.h"
#include "patients/children/ChildTherapy.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/dentist/ChildDentist.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"

namespace velmora::content {
namespace {

using enum MedicineType;

/// The three children's rooms as a floor places them.
class ChildRoomsContentTest : public FourthFloorRoomsTest {
protected:
    ChildRoomsContentTest() {
        BuildFloor([this](Floor& floor) {
            floor.Place("Children", "", {-3, 0, 20}, 0, ChildPatientPool());

            // Each room and its seats share one origin, so moving a room means moving its seats by
            // the same amount. The stations have positions of their own.
            floor.Place("KidsRoom", "Kids", {-16, 0, 8}, 0, ChildRoom(ChildRoomKind::Diagnosis));
            floor.Place("KidsSeats", "Kids", {-16, 0, 8}, 0, FamilyWaitingSeats());
            corner =
                &floor.Get<ChildDiagnoze>(floor.Place("Corner", "Kids", {-16, 0, 2}, 0, ChildDiagnosisCorner()).id);
            chair = &floor.Get<ChildInChairPacientTreatment>(
                floor.Place("KidChair", "Kids", {-20, 0, -4}, 0, ChildChair()).id);
            bed =
                &floor.Get<ChildInChairPacientTreatment>(floor.Place("KidBed", "Kids", {-13, 0, -4}, 0, ChildBed()).id);

            floor.Place("DentistRoom", "Dentist", {2, 0, 8}, 0, ChildRoom(ChildRoomKind::Dentist));
            floor.Place("DentistSeats", "Dentist", {2, 0, 8}, 0, FamilyWaitingSeats());
            dentist = &floor.Get<DentistOperation>(floor.Place("Dentist", "Dentist", {2, 0, 1}, 0, DentistChair()).id);

            floor.Place("PlayRoom", "Play", {18, 0, 8}, 0, ChildRoom(ChildRoomKind::Therapy));
            floor.Place("PlaySeats", "Play", {18, 0, 8}, 0, FamilyWaitingSeats());
            play = &floor.Get<ChildTherapyDiagnoze>(
                floor.Place("Mat", "Play", {18, 0, 1}, 0, ChildTherapyPlace(TeddyBear)).id);
        });
        // Registers the medicine kinds for the patients' orders, the teddy bear among them, which
        // is also the item the play mat is built with.
        for (const MedicineType kind : {Termomiter, KidPill, KidPill1, ToothPasta, ToothBrush, TeddyBear}) {
            MedicineManager::Instance()->AddTolist(kind);
        }
    }

    ChildDiagnoze* corner = nullptr;
    ChildInChairPacientTreatment* chair = nullptr;
    ChildInChairPacientTreatment* bed = nullptr;
    DentistOperation* dentist = nullptr;
    ChildTherapyDiagnoze* play = nullptr;
};

TEST_F(ChildRoomsContentTest, TheFloorPassesTheContentCheck) {
    // Each finding is reported as a failure of its own and the loop goes on, so one run lists all
    // of them. An empty result passes.
    for (const std::string& finding : CheckFloor()) ADD_FAILURE() << finding;
}

TEST_F(ChildRoomsContentTest, AHiddenStationLeavesItsDoctorWhereToStand) {
    // Between children a room's station shrinks away. A doctor may be on his way there when the player serves the
    // child first, and must still arrive, to go back to his other work.
    engine.Step(kFrame);
    // The mesh is rebuilt after the first step, so it reflects the floor as it stands once the
    // stations have had a frame to settle.
    Navigation::Rebuild();
    // The casts give the list one element type; the three station classes differ, and the loop
    // could not deduce a common one by itself.
    for (ServiceStation* station : {static_cast<ServiceStation*>(corner), static_cast<ServiceStation*>(dentist),
                                    static_cast<ServiceStation*>(play)}) {
        // This is a precondition: with a child ready the station would not be in the state under
        // test, and the mesh check would prove nothing. It stops the test, while a failed mesh
        // check lets the other stations be tried.
        ASSERT_FALSE(station->IsPacientReadyForDiagnoze()) << station->Describe();
        // The spot itself must lie on the walkable mesh, whatever the station's size at that
        // moment.
        EXPECT_TRUE(Navigation::IsOnMesh(station->ReturnAiMovingPosition()->position())) << station->Describe();
    }
}

}  // namespace
}  // namespace velmora::content
