#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/FourthFloorRoomsTest.h"
#include "content/floor/Floor.h"
#include "content/rooms/Rooms.h"
#include "content/stations/Stations.h"
#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/EmptyBed.h"
#include "patients/birth/ChildBirth.h"
#include "patients/birth/Newborns.h"
#include "patients/cafe/JanitorPatientTreatment.h"
#include "patients/children/ChildDiagnoze.h"
#include "patients/children/ChildTherapy.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/dentist/ChildDentist.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/scan/ScanRooms.h"
#include "patients/stations/BedRoom.h"
#include "patients/treatment/PacientTreatment.h"
#include "production/items/MedicinePooler.h"
#include "production/pickup/MedicinePickUpPosition.h"

namespace velmora::content {
namespace {

using enum MedicineType;

enum class Room {
    DiagnosisChair,
    DiagnosisBed,
    Dentist,
    DentistHard,
    PlayCubes,
    PlayBears,
    Ultrasound,
    UltrasoundAtOnce,
    Birth,
    Cafeteria
};

/// One room of the floor and one kind of patient in it, with what the room promises.
struct RoomCase {
    const char* name;
    Room room;
    /// From the patient reaching its place until the room opens for it; unchecked when negative.
    double settle;
    /// How long the player serves the room's station; for the cafeteria, the meal.
    double service;
    /// From the service's end, or the last item landing, to the payment; unchecked when negative.
    double payAfter;
    /// How many prescriptions, or orders, are paid for on the patient's road through the room.
    int payments;
    /// A fee paid in their stead, when there is one.
    int fee;
    /// How many times the emergency-call event hears of the patient.
    int counts;
};

void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.name;
}

/// What one patient's road through a room came to.
struct Visit {
    double settle = -1;
    double service = 0;
    double payAfter = -1;
    /// What each prescription or order on the road cost, read from the patient as it was handed over.
    std::vector<int> costs;
    int paid = 0;
    int counted = 0;
};

/// The rooms of the fourth floor, each as the floor places it, all bought, with a patient run through the row's room.
class RoomCasesTest : public FourthFloorRoomsTest, public testing::WithParamInterface<RoomCase> {
protected:
    RoomCasesTest() {
        const Room room = GetParam().room;
        BuildFloor(
            [this, room](Floor& floor) {
                floor.Place("Children", "", {-3, 0, 20}, 0, ChildPatientPool());
                switch (room) {
                    case Room::DiagnosisChair:
                    case Room::DiagnosisBed:
                    case Room::Cafeteria:
                        floor.Place("KidsRoom", "Kids", {-16, 0, 8}, 0, ChildRoom(ChildRoomKind::Diagnosis));
                        floor.Place("KidsSeats", "Kids", {-16, 0, 8}, 0, FamilyWaitingSeats());
                        floor.Place("Corner", "Kids", {-16, 0, 2}, 0, ChildDiagnosisCorner());
                        floor.Place("KidChair", "Kids", {-20, 0, -4}, 0, ChildChair());
                        floor.Place("KidBed", "Kids", {-13, 0, -4}, 0, ChildBed());
                        if (room == Room::Cafeteria) floor.Place("Table", "Cafeteria", {6, 0, -6}, 0, EateryTable());
                        break;
                    case Room::Dentist:
                    case Room::DentistHard:
                        floor.Place("DentistRoom", "Dentist", {2, 0, 8}, 0, ChildRoom(ChildRoomKind::Dentist));
                        floor.Place("DentistSeats", "Dentist", {2, 0, 8}, 0, FamilyWaitingSeats());
                        floor.Place("Dentist", "Dentist", {2, 0, 1}, 0, DentistChair());
                        break;
                    case Room::PlayCubes:
                    case Room::PlayBears:
                        floor.Place("PlayRoom", "Play", {18, 0, 8}, 0, ChildRoom(ChildRoomKind::Therapy));
                        floor.Place("PlaySeats", "Play", {18, 0, 8}, 0, FamilyWaitingSeats());
                        floor.Place("Mat", "Play", {18, 0, 1}, 0,
                                    ChildTherapyPlace(room == Room::PlayCubes ? LetterCube : TeddyBear));
                        break;
                    case Room::Ultrasound:
                    case Room::UltrasoundAtOnce:
                        floor.Place("Queue", "Ultrasound", {10, 0, 8}, 0, BedRoomQueue(BedRoomKind::UltraSound));
                        floor.Place("Couch", "Ultrasound", {14, 0, 2}, 0,
                                    RoomBed(BedRoomKind::UltraSound, "UltrasoundChairs"));
                        floor.Place("VitaminChair", "UltrasoundChairs", {14, 0, -6}, 0, TreatmentChair());
                        break;
                    case Room::Birth:
                        floor.Place("Birth", "", {-8, 0, 20}, 0, BirthWardManagers());
                        floor.Place("BirthBed", "Birth", {-10, 0, 6}, 0, BirthBed());
                        floor.Place("Crib", "Birth", {4, 0, 6}, 0, Crib());
                        floor.Place("MotherBed", "Birth", {-6, 0, -6}, 0, MotherBed());
                        break;
                }
            },
            [this, room](Floor& floor) {
                // Everything that is sold on a pad has been bought.
                for (Site& site : floor.sites()) site.body.SetActive(true);
                if (room == Room::Birth) {
                    freeCrib = &floor.Get<EmptyBed>("Crib");
                    freeBed = &floor.Get<EmptyBed>("MotherBed");
                }
            });
        if (room == Room::Birth) {
            // The swaddled babies, as the item table makes them.
            GameObject::Create("Items").AddComponent<MedicinePooler>().m_Medicine[BlanketChild] = [](GameObject& item) {
                item.AddChild("Model").AddComponent<MeshRenderer>();
                item.AddComponent<Medicine>().m_MedicineType = BlanketChild;
                AddSwaddledSkins(item, Blanket);
            };
        }
        Enter();
        for (const MedicineType kind :
             {Termomiter, KidPill, KidPill1, ToothPasta, ToothBrush, LetterCube, TeddyBear, VitaminA, Blanket,
              MilkBottle, Diaper, CrystalPill, BlanketChild, EateryBurger, JuiceCup}) {
            MedicineManager::Instance()->AddTolist(kind);
        }
    }

    /// The floor's one T, switched on or not.
    template <class T>
    static T& One() {
        const std::vector<T*> all = FindAllObjects<T>();
        if (all.size() != 1) throw std::logic_error("not one of a kind");
        return *all.front();
    }
    /// What all the floor's piles hold.
    static int Paid() {
        int paid = 0;
        for (const ClientPayMoney* pile : FindAllObjects<ClientPayMoney>()) paid += pile->value();
        return paid;
    }
    /// Plays until `done`, and answers how long that took.
    double Timed(const std::function<bool()>& done, double seconds = 60) {
        double time = 0;
        for (; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        EXPECT_TRUE(done()) << "not within " << seconds << " s";
        return time;
    }
    /// From the patient on `spot` being at its place until `open` holds.
    double Settling(const AiPatientActivitie& spot, const std::function<bool()>& open) {
        Timed([&spot] {
            const AiPatientController* patient = spot.occupant();
            return patient &&
                   Distance(patient->transform().position(), spot.m_StartInteractivePosition->position()) <= 0.5f;
        });
        return Timed(open);
    }
    /// Serves the station from its pad, as the player does; the time it took.
    double Serve(ServiceStation& station) {
        EXPECT_TRUE(station.IsPacientReadyForDiagnoze());
        StandOn(*station.m_RugPlane);
        const double took = Timed([&] { return !station.IsPacientReadyForDiagnoze(); });
        player->SetPosition(kAside);
        return took;
    }
    /// The cost of what the spot's patient was prescribed; then hands it over.
    int Treat(TreatmentSpot& spot) {
        EXPECT_TRUE(PlayUntil([&] { return spot.IsObjectActivate(); }, 60)) << "the spot never opens";
        const int cost =
            spot.ReturnPacientRecept() ? spot.m_AiPatientActivitie->occupant()->m_PacientRecept->ReturnCost() : 0;
        HandOver(spot);
        return cost;
    }
    /// From now until some pile holds more than `before`.
    double PaidAfter(int before) {
        return Timed([&] { return Paid() > before; }, 20);
    }

    Visit ThroughChildRoom() {
        Visit visit;
        const RoomCase& room = GetParam();
        const int before = Paid();
        switch (room.room) {
            case Room::DiagnosisChair:
            case Room::DiagnosisBed:
            case Room::Cafeteria: {
                auto& corner = One<ChildDiagnoze>();
                One<ChildDiagnozeManager>().m_DeseasesTypes = {{room.room == Room::DiagnosisBed ? KidPill1 : KidPill}};
                visit.settle = Settling(*corner.m_PatientChildActivitie,
                                        [&] { return corner.m_ChildDiagnozeTreatment->IsObjectActivate(); });
                child = corner.m_PatientChildActivitie->occupant();
                parent = corner.m_PatientActivitie->occupant();
                HandOver(*corner.m_ChildDiagnozeTreatment);
                EXPECT_TRUE(PlayUntil([&] { return corner.IsPacientReadyForDiagnoze(); }, 2));
                visit.service = Serve(corner);
                ChildInChairPacientTreatment* last = nullptr;
                for (ChildInChairPacientTreatment* place : FindAllObjects<ChildInChairPacientTreatment>()) {
                    if (place->m_InChair == (room.room != Room::DiagnosisBed)) last = place;
                }
                EXPECT_TRUE(PlayUntil([&] { return last->IsObjectActivate(); }, 30)) << "never seated to be treated";
                EXPECT_EQ(last->m_AiPatientActivitie->occupant(), child);
                EXPECT_EQ(last->m_AiParentActivitie->occupant(), parent);
                visit.costs.push_back(Treat(*last));
                PaidAfter(before);
                break;
            }
            case Room::Dentist:
            case Room::DentistHard: {
                auto& dentist = One<DentistOperation>();
                if (room.room == Room::DentistHard) {
                    One<ChildDentistManager>().m_DeseasesTypes = {{ToothPasta, DeseasesType::Hard}};
                }
                TreatmentSpot& chair = *dentist.m_DentistOperationTreatment;
                visit.settle = Settling(*dentist.m_ChildActivitie, [&] { return chair.IsObjectActivate(); });
                child = dentist.m_ChildActivitie->occupant();
                parent = dentist.m_ParentActivitie->occupant();
                visit.costs.push_back(Treat(chair));
                EXPECT_TRUE(PlayUntil([&] { return dentist.IsPacientReadyForDiagnoze(); }, 2));
                visit.service = Serve(dentist);
                visit.payAfter = PaidAfter(before);
                break;
            }
            default: {
                auto& mat = One<ChildTherapyDiagnoze>();
                visit.settle = Settling(*mat.m_ChildPatientActivitie, [&] { return mat.IsPacientReadyForDiagnoze(); });
                child = mat.m_ChildPatientActivitie->occupant();
                parent = mat.m_ParentActivitie->occupant();
                visit.service = Serve(mat);
                ChildTherapyTreatment& play = *mat.m_ChildTherapyTreatment;
                visit.costs.push_back(Treat(play));
                const MedicineType toy = play.ReturnPacientRecept()->m_Medicine.front().m_MedicineType;
                EXPECT_EQ(play.toy(), toy);
                EXPECT_EQ(play.m_Bear->activeSelf(), toy == TeddyBear);
                visit.payAfter = PaidAfter(before);
                break;
            }
        }
        return visit;
    }

    Visit Ultrasound() {
        const bool atOnce = GetParam().room == Room::UltrasoundAtOnce;
        auto& couch = One<UltraSoundDiagnoze>();
        // One patient in ten is healed at once: patients go through until one takes the row's road.
        double firstSettle = -1;
        for (int patient = 0; patient < 80; ++patient) {
            Visit visit;
            // The next patient may lie down while the last is being treated at the chair: only the first is timed.
            const double settle =
                Settling(*couch.m_PatientActivitie, [&] { return couch.IsPacientReadyForDiagnoze(); });
            if (patient == 0) firstSettle = settle;
            visit.settle = firstSettle;
            AiPatientController& lying = *couch.occupant();
            const int before = Paid();
            const int counted = healed;
            visit.service = Serve(couch);
            Play(0.3);
            const bool healedAtOnce = lying.ReturnIsleavingGym();
            // Whoever is prescribed takes the vitamins at the chair, which is then free for the next.
            if (!healedAtOnce) visit.costs.push_back(Treat(One<PacientTreatment>()));
            if (healedAtOnce != atOnce) continue;
            Play(3);
            visit.paid = Paid() - before;
            visit.counted = healed - counted;
            child = &lying;
            parent = &lying;
            return visit;
        }
        ADD_FAILURE() << "no patient took the row's road";
        return {};
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Visit Birth() {
        Visit visit;
        auto& birth = One<ChildBirthOperation>();
        visit.costs.push_back(Treat(*birth.m_EmptyChildBirthBed->m_OperationTreatment));
        AiPatientController& mum = *birth.m_PaTientActivitie->occupant();
        EXPECT_TRUE(PlayUntil([&] { return birth.IsPacientReadyForDiagnoze(); }, 2));
        visit.service = Serve(birth);
        AiPatientController* newborn = nullptr;
        EXPECT_TRUE(PlayUntil(
            [&] {
                for (AiPatientController* lying : FindAllObjects<AiPatientController>()) {
                    if (lying->m_Child && lying->gameObject().activeSelf()) newborn = lying;
                }
                return newborn != nullptr;
            },
            3));
        if (!newborn) return visit;
        Push(*newborn, *freeCrib);
        Push(mum, *freeBed);
        Treat(One<BornChiltPatientTreatment>());
        auto& recovery = One<WomenPatientTreatment>();
        Treat(recovery);
        WomenWaitingChildPatientTreatment& waiting = *recovery.m_WomenWaitingChildPatientTreatment;
        EXPECT_TRUE(PlayUntil([&] { return waiting.IsObjectActivate(); }, 10));
        const auto& point = One<ChildSpawnerController>();
        EXPECT_TRUE(PlayUntil([&] { return point.m_RugPlane->activeSelf(); }, 5)) << "the baby point never opens";
        auto& babyPoint = *point.GetComponent<MedicinePickUpPosition>();
        Medicine* baby = babyPoint.MedicinePickUp();
        EXPECT_NE(baby, nullptr);
        if (!baby) return visit;
        babyPoint.TakeMedicine();
        visit.costs.push_back(mum.m_PacientRecept->ReturnCost());
        stack->AddMedicine(*baby);
        StandOn(*waiting.m_RugPlane);
        EXPECT_TRUE(PlayUntil([&] { return waiting.IsPatientHealthy(); }, 10));
        player->SetPosition(kAside);
        parent = &mum;
        child = &mum;
        return visit;
    }

    /// The pair of the children's corner, who stop at the cafeteria table on their way out.
    Visit Cafeteria() {
        ThroughChildRoom();
        const int before = Paid();
        const int counted = healed;
        auto& adult = One<JanitorPatientTreatment>();
        auto& kid = *adult.m_ChildJanitorPatientTreatment;
        EXPECT_TRUE(PlayUntil([&] { return adult.IsObjectActivate() && kid.IsObjectActivate(); }, 60))
            << "the pair never sits down at the table";
        EXPECT_EQ(adult.m_AiPatientActivitie->occupant(), parent);
        EXPECT_EQ(kid.m_AiPatientActivitie->occupant(), child);
        Visit visit;
        // The two orders are carried together and handed over on the table's one pad.
        for (TreatmentSpot* table : {static_cast<TreatmentSpot*>(&adult), static_cast<TreatmentSpot*>(&kid)}) {
            visit.costs.push_back(table->m_AiPatientActivitie->occupant()->m_PacientRecept->ReturnCost());
            for (const MedicineRequirement& line : table->ReturnPacientRecept()->m_Medicine) {
                for (int item = 0; item < line.m_MedicineNeeded; ++item) {
                    GameObject& object = GameObject::Create("Item");
                    object.AddComponent<Medicine>().m_MedicineType = line.m_MedicineType;
                    stack->AddMedicine(*object.GetComponent<Medicine>());
                }
            }
        }
        StandOn(*adult.m_RugPlane);
        EXPECT_TRUE(PlayUntil([&] { return adult.IsPatientHealthy() && kid.IsPatientHealthy(); }, 10));
        player->SetPosition(kAside);
        visit.service = Timed([&] { return Paid() > before; }, 20);
        Play(0.5);
        visit.paid = Paid() - before;
        visit.counted = healed - counted;
        return visit;
    }

    Visit Run() {
        switch (GetParam().room) {
            case Room::Ultrasound:
            case Room::UltrasoundAtOnce:
                return Ultrasound();
            case Room::Birth: {
                Visit visit = Birth();
                Play(1);
                visit.paid = Paid();
                visit.counted = healed;
                return visit;
            }
            case Room::Cafeteria:
                return Cafeteria();
            default: {
                const int counted = healed;
                Visit visit = ThroughChildRoom();
                Play(0.5);
                visit.paid = Paid();
                visit.counted = healed - counted;
                return visit;
            }
        }
    }

    AiPatientController* parent = nullptr;
    AiPatientController* child = nullptr;
    EmptyBed* freeCrib = nullptr;
    EmptyBed* freeBed = nullptr;
};

TEST_P(RoomCasesTest, APatientThroughTheRoomTakesItsTimePaysAndIsCountedAsTheRoomSays) {
    const RoomCase& room = GetParam();
    const Visit visit = Run();
    ASSERT_FALSE(HasFatalFailure());
    if (room.settle >= 0) {
        EXPECT_NEAR(visit.settle, room.settle, 0.1) << "settling";
    }
    EXPECT_NEAR(visit.service, room.service, 0.1) << "service";
    if (room.payAfter >= 0) {
        EXPECT_NEAR(visit.payAfter, room.payAfter, 0.15) << "from the end to the payment";
    }

    ASSERT_EQ(visit.costs.size(), static_cast<std::size_t>(room.payments));
    int owed = room.fee;
    for (const int cost : visit.costs) {
        EXPECT_GT(cost, 0);
        owed += cost;
    }
    EXPECT_EQ(visit.paid, owed);
    EXPECT_EQ(visit.counted, room.counts);
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->ReturnIsleavingGym());
    if (child != parent) {
        EXPECT_EQ(parent->ReturnChildController(), child);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomCasesTest,
    testing::Values(
        // The pill or the bed's pills are paid for at the chair or the bed, after the chair's own delay.
        RoomCase{"DiagnosisChair", Room::DiagnosisChair, 2.7, 2, -1, 1, 0, 1},
        RoomCase{"DiagnosisBed", Room::DiagnosisBed, 2.7, 2, -1, 1, 0, 1},
        RoomCase{"Dentist", Room::Dentist, 2.7, 2, 3, 1, 0, 1},
        // A hard case at the dentist ends as a simple one, and frees the chair.
        RoomCase{"DentistHard", Room::DentistHard, 2.7, 2, 3, 1, 0, 1},
        RoomCase{"PlayCubes", Room::PlayCubes, 2.7, 2, 6.2 + 2, 1, 0, 1},
        RoomCase{"PlayBears", Room::PlayBears, 2.7, 2, 6.2 + 2, 1, 0, 1},
        // The vitamins are paid for at the chair.
        RoomCase{"Ultrasound", Room::Ultrasound, 2.7, 2, -1, 1, 0, 1},
        // Healed at once: a fee, and the event does not hear of it.
        RoomCase{"UltrasoundAtOnce", Room::UltrasoundAtOnce, 2.7, 2, -1, 0, 10, 0},
        // The mother pays for the birth and again as she takes her baby, and is counted once, then.
        RoomCase{"Birth", Room::Birth, -1, 2, -1, 2, 0, 1},
        // The grown-up pays for both meals 5 s after the last lands; a meal heals nobody.
        RoomCase{"Cafeteria", Room::Cafeteria, -1, 5, -1, 2, 0, 0}),
    [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::content
