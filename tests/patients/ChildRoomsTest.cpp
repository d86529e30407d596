/*
 * Drives a parent and child through the diagnosis, dentist and therapy rooms with one
 * parameterised test. The fixture builds a small scene in its constructor: floor, spawners,
 * elevator, payment pile, two spots, a room manager, then the station and treatments that suit the
 * row. The test then steps the engine, hands items to treatments, serves the station and times the
 * payment against the row. Three pairs pass through the same scene, so state left behind by one
 * visit would show in the next. Money and healings add up over the whole run, so they are checked
 * as differences.
 */
#include <gtest/gtest.h>

#include "core/money/ClientPayMoney.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/agent/HospitalExits.h"
#include "patients/children/ChildDiagnoze.h"
#include "patients/children/ChildTherapy.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/dentist/ChildDentist.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/ActivateRecept.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

using namespace hospital;
using enum ActivitiesObjectEnum;
using enum MedicineType;

// Engine time moves in these steps, so a measured time can be off by a frame or so. The 0.1 second
// tolerances below cover about six of them.
constexpr double kFrame = 1.0 / 60;
/// What each item costs the parent.
constexpr int kPrice = 7;
// An odd number on purpose of the bounds checked below: a pair needs two chairs, so five chairs
// hold two pairs and one chair stays empty.
constexpr int kWaitingChairs = 5;

// Selects the manager type in the fixture's constructor, which Build method wires the station, and
// the order of steps in the test.
enum class Room { Diagnosis, Dentist, Therapy };

/// A child's bed, which opens the treatment as the child lies down in it.
ControllerPtr LieDownClips() {
    // The event sits at the full length of the clip, so the treatment opens when the child has
    // finished lying down, not when it starts. BuildDiagnosis binds a handler by this same event
    // name, and the two strings must match.
    const ClipPtr lieDown = AnimationClip("Lie down", 1).Fire(1, "ActivatePacientRecept").Share();
    return AnimatorController()
        .State("Made")
        .State("Lie down", lieDown)
        .Transition("Made", "Lie down", {.trigger = "StartActivitie"})
        .Transition("Lie down", "Made", {.exitTime = 1})
        .Share();
}

/// One room and one kind of child in it, with what the room promises.
struct RoomCase {
    // Serves as the printed value and as the suffix of the test's name, so it must be unique among
    // the rows.
    const char* name;
    Room room;
    // The one disease the manager is given, so it decides what the arriving children have. In the
    // diagnosis room its medicine also decides between the chair and the bed.
    PatientType disease;
    /// What is handed over first: at the corner, the dentist's chair, or the play spot after the examination.
    PacientTreatmentRecept first;
    /// The child's chair or bed, after the diagnosis; none elsewhere.
    PacientTreatmentRecept last;
    /// Whether a faster server shortens the service.
    bool workPace;
    /// From the last item landing, or the service's end at the dentist, to the payment.
    double payAfter;
};

// GoogleTest finds this overload through the namespace of RoomCase and prints the row's name on
// failure instead of the raw bytes of the struct.
void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.name;
}

/// Gets up into following its parent, as a child's clips do.
ControllerPtr ChildBody() {
    // Short, and with fades of zero below, so that the body's state changes add almost nothing to
    // the times the test measures.
    constexpr float kGetUpSeconds = 0.1f;
    const ClipPtr getUp = AnimationClip("Get up", kGetUpSeconds).Fire(kGetUpSeconds, "ChildFollowParent").Share();
    return AnimatorController()
        .State("Stand")
        .State("Sit")
        .State("Get up", getUp)
        .Transition("Stand", "Sit", {.trigger = "StartActivitie", .fadeSeconds = 0})
        .Transition("Sit", "Get up", {.trigger = "EndActivitie", .fadeSeconds = 0})
        .Transition("Get up", "Stand", {.exitTime = 1, .fadeSeconds = 0})
        .Share();
}

// Needs a patient that already has its PacientRecept, so both spawners call it after the character
// has been built.
void Priced(GameObject& patient) {
    auto& costs = patient.GetComponent<PacientRecept>()->m_MedicineCosts;
    // Covers the medicines used by the rows, at one price. The expected payment is therefore the
    // price times the number of items, whichever kinds they are.
    for (const MedicineType kind : {Termomiter, KidPill, KidPill1, ToothPasta, ToothBrush, LetterCube, TeddyBear}) {
        costs.push_back({kind, kPrice});
    }
}

/// A spot with a treatment of kind T on a holder beside it, off until opened.
template <class T>
T& Treated(AiPatientActivitie& spot) {
    // The holder is switched off before the treatment is added, so the references below are filled
    // in while it is inactive. The caller still has to set what differs by kind, such as the
    // parent's spot, the tips pile or the table.
    GameObject& holder = spot.gameObject().AddChild("Treatment");
    holder.SetActive(false);
    auto& treatment = holder.AddComponent<T>();
    treatment.m_AiPatientActivitie = spot;
    treatment.m_MedicineMovingPosition = holder.AddChild("Item point", {0, 1, 0});
    treatment.m_AiMovingPosition = holder.AddChild("Nurse point", {1, 0, 0});
    treatment.m_RugPlane = holder.AddChild("Pad").AddComponent<RugPlane>();
    return treatment;
}

// The table goes on whichever object the caller names: the treatment's holder for the corner and
// the dentist's chair, the station's root for the diagnosis and therapy stations.
Recept& Table(GameObject& object, std::vector<PacientTreatmentRecept> entries) {
    auto& table = object.AddComponent<Recept>();
    table.m_PacientTreatmentRecept = std::move(entries);
    return table;
}

// Sets up just the label point and pad that the three stations share. The caller links the spots,
// the treatment and the manager.
template <class T>
T& StationOn(GameObject& root) {
    auto& station = root.AddComponent<T>();
    station.m_LabelPosition = root.AddChild("Label point", {0, 2, 0});
    station.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
    return station;
}

/// A room of the row's kind: its waiting chairs, its corner or chair with a parent's spot beside it, its station
/// and its treatment spots, and a payment pile.
class ChildRoomTest : public testing::TestWithParam<RoomCase> {
protected:
    // The order matters: the Build methods dereference manager, childSpot, parentSpot and pile, so
    // the pile, the spots and the room must be in place before the second switch runs.
    ChildRoomTest() {
        BuildFloor();
        Instantiate("Patients", [](GameObject& root) {
            root.AddComponent<AiPatientCharacterSpawner>().m_AiPatientController = {[](GameObject& parent) {
                BuildPatient(parent);
                Priced(parent);
            }};
        });
        Instantiate("Children", [](GameObject& root) {
            // A child differs from a parent in its animator, the child flag and the clip events
            // component, which is pointed back at the child's own controller.
            root.AddComponent<AiChildPatientCharacterSpawner>().m_AiPatientController = {[](GameObject& child) {
                BuildCharacter(child, ChildBody());
                Priced(child);
                auto& patient = *child.GetComponent<AiPatientController>();
                patient.m_Child = true;
                auto& clips = child.AddComponent<ChildAnimationsEvents>();
                clips.m_PatientController = patient;
                clips.m_Stairs = child.AddChild("Stool");
            }};
        });
        Instantiate("Elevator", [](GameObject& root) {
            auto& elevator = root.AddComponent<ElevatorOutInPositions>();
            elevator.m_InMovePosition = root.AddChild("In", {0, 0, 8});
            elevator.m_OutMovePosition = root.AddChild("Out", {2, 0, 8});
        });
        MedicineManager::Instance()->m_MedicinePickUpPosition = {Termomiter, KidPill,    KidPill1, ToothPasta,
                                                                 ToothBrush, LetterCube, TeddyBear};
        // The event is static, so the counter rises for a healing at any treatment in the scene.
        // The test compares it with a value taken at the start of the pair.
        TreatmentSpot::m_PatientHealed.Subscribe(Listener(), [this] { ++reported; });
        pile = &Pile();

        const RoomCase& room = GetParam();
        parentSpot = &Spot(DoctorDiagnozeZone, {0, 0, 0});
        // The diagnosis and therapy rooms share one kind of child's spot; the dentist has its own.
        childSpot = &Spot(room.room == Room::Dentist ? ChildDentistActivitie : ChildTherapyActivitie, {1.5f, 0, 0});
        Instantiate("Room", [&](GameObject& root) {
            switch (room.room) {
                case Room::Diagnosis:
                    manager = &root.AddComponent<ChildDiagnozeManager>();
                    break;
                case Room::Dentist:
                    manager = &root.AddComponent<ChildDentistManager>();
                    break;
                case Room::Therapy:
                    manager = &root.AddComponent<ChildTherapyManager>();
                    break;
            }
            // The chairs stand in a row 1.5 apart, at x from -6 to 0, away from the two service
            // spots at z 0.
            for (int chair = 0; chair < kWaitingChairs; ++chair) {
                manager->m_WaitingPositions.emplace_back(
                    Spot(Waiting_At_Patient_Room_Chair, {-6.0f + 1.5f * static_cast<float>(chair), 0, 5}));
            }
            // A single entry leaves nothing to chance: whatever the manager picks, the child has
            // the row's disease.
            manager->m_DeseasesTypes = {room.disease};
            manager->m_ClientSpawnTime = 0.5f;
        });
        switch (room.room) {
            case Room::Diagnosis:
                BuildDiagnosis(room);
                break;
            case Room::Dentist:
                BuildDentist(room);
                break;
            case Room::Therapy:
                BuildTherapy(room);
                break;
        }
    }

    // Two treatments are built one after the other: the corner, where the row's first items are
    // given, and then a chair and a bed, where the last ones are. Both final places exist in both
    // diagnosis rows, so the test can tell whether the child went to the right one.
    void BuildDiagnosis(const RoomCase& room) {
        auto& corner = Treated<ChildDiagnozeTreatment>(*childSpot);
        corner.m_Recept = Table(corner.gameObject(), {room.first});
        first = &corner;
        Instantiate("Station", [&](GameObject& root) {
            auto& station = StationOn<ChildDiagnoze>(root);
            station.m_PatientActivitie = *parentSpot;
            station.m_PatientChildActivitie = *childSpot;
            station.m_ChildDiagnozeTreatment = corner;
            station.m_ChildDiagnozeManager = dynamic_cast<ChildDiagnozeManager&>(*manager);
            station.m_NeedBedLabelPosition = root.AddChild("Need label point", {0, 2.5f, 0});
            // The hard entry asks for the same items as the simple one, so the expected count and
            // payment do not depend on which of the two is used.
            PacientTreatmentRecept hard = room.last;
            hard.m_DeseasesType = DeseasesType::Hard;
            station.m_Recept = Table(root, {room.last, hard});
            // Builds one final place with the parent's spot 1.5 in front of it, and registers it
            // with the station. Chairs and beds go into separate lists there.
            const auto place = [&](const Vec3& at, bool inChair) {
                AiPatientActivitie& seat = Spot(inChair ? Patient_Room_ : AfterLegOperationBed, at);
                AiPatientActivitie& beside = Spot(DoctorDiagnozeZone, at + Vec3{0, 0, -1.5f});
                auto& treatment = Treated<ChildInChairPacientTreatment>(seat);
                treatment.m_AiParentActivitie = beside;
                treatment.m_InChair = inChair;
                treatment.m_CostumerTips = *pile;
                auto& relay = seat.gameObject().AddComponent<ActivateRecept>();
                relay.m_PacientTreatment = treatment;
                if (inChair) {
                    station.m_WaitingMedicinePositions.push_back({seat, beside});
                } else {
                    // A bed opens the treatment from its own clip, as the child lies down in it.
                    auto& clips = seat.gameObject().AddComponent<Animator>(LieDownClips());
                    // Links the clip's event to the relay, which opens this bed's treatment.
                    // Without this line the event fired by LieDownClips would have no handler
                    // here.
                    clips.Bind("ActivatePacientRecept", relay, &ActivateRecept::ActivatePacientTreatment);
                    seat.m_Animator = clips;
                    station.m_BedList.push_back({nullptr, seat, beside});
                }
                lasts.push_back(&treatment);
            };
            // Keep the chair before the bed: the test picks the place by index in lasts, 0 for the
            // chair and 1 for the bed.
            place({-4, 0, -3}, true);
            place({4, 0, -3}, false);
            this->station = &station;
            // The corner and the station refer to each other. This half of the link has to wait
            // until the station has been created.
            corner.m_ChildDiagnoze = station;
        });
    }

    // The items are listed on the chair's table, not on the station, because here the treatment
    // comes before the service.
    void BuildDentist(const RoomCase& room) {
        auto& chair = Treated<DentistOperationTreatment>(*childSpot);
        chair.m_Recept = Table(chair.gameObject(), {room.first});
        chair.m_AiParentActivitie = *parentSpot;
        // One tray for each kind, not for each item: toothpaste and toothbrush give two trays,
        // while two toothpastes give one.
        for (const MedicineRequirement& line : room.first.m_Medicine) {
            chair.m_MedicineMovingPositions.push_back({chair.gameObject().AddChild("Tray"), line.m_MedicineType});
        }
        first = &chair;
        Instantiate("Station", [&](GameObject& root) {
            auto& dentist = StationOn<DentistOperation>(root);
            dentist.m_ChildActivitie = *childSpot;
            dentist.m_ParentActivitie = *parentSpot;
            dentist.m_DentistOperationTreatment = chair;
            dentist.m_ChildDentistManager = dynamic_cast<ChildDentistManager&>(*manager);
            dentist.m_MedicineMovingPosition = root.AddChild("Mouth", {0, 1, 0});
            dentist.m_CostumerTips = *pile;
            chair.m_PatientOperation = dentist;
            station = &dentist;
        });
    }

    // The items are listed on the station's table, unlike at the dentist, because the therapy
    // station is served first and the treatment opens afterwards.
    void BuildTherapy(const RoomCase& room) {
        auto& play = Treated<ChildTherapyTreatment>(*childSpot);
        play.m_AiParentActivitie = *parentSpot;
        play.m_CostumerTips = *pile;
        play.m_Bear = play.gameObject().AddChild("Bear");
        play.m_LetterCube = {play.gameObject().AddChild("Cube"), play.gameObject().AddChild("Cube")};
        // The toys start hidden, so a bear seen later in the test must have been switched on by
        // the treatment.
        for (GameObject* toy : play.m_LetterCube) toy->SetActive(false);
        play.m_Bear->SetActive(false);
        first = &play;
        Instantiate("Station", [&](GameObject& root) {
            auto& therapy = StationOn<ChildTherapyDiagnoze>(root);
            therapy.m_ChildPatientActivitie = *childSpot;
            therapy.m_ParentActivitie = *parentSpot;
            therapy.m_ChildTherapyTreatment = play;
            therapy.m_ChildTherapyManager = dynamic_cast<ChildTherapyManager&>(*manager);
            therapy.m_Recept = Table(root, {room.first});
            play.m_ChildTherapyDiagnoze = therapy;
            station = &therapy;
        });
    }

    static ClientPayMoney& Pile() {
        GameObject::Create("Bills").AddComponent<MoneyObjectPool>().m_MoneyTemplate = [](GameObject& bill) {
            bill.AddComponent<Money>().m_Collider = bill.AddComponent<BoxCollider>(Vec3{0.3f, 0.05f, 0.6f});
        };
        return *Instantiate("Pile", [](GameObject& root) {
                    auto& pile = root.AddComponent<ClientPayMoney>();
                    pile.m_MoneySpawnPosition = root.AddChild("Spawn", {1, 0, -8});
                    // Four places for bills, at x 2, 2.5, 3 and 3.5, in line with the spawn point.
                    for (int spot = 0; spot < 4; ++spot) {
                        pile.m_MoneyMovePositions.emplace_back(
                            root.AddChild("Spot", {2.0f + 0.5f * static_cast<float>(spot), 0, -8}));
                    }
                }).GetComponent<ClientPayMoney>();
    }
    GameObject& Listener() {
        // Created on first use and then reused, so later subscriptions would share the same owner.
        if (!listener) listener = &GameObject::Create("Listener");
        return *listener;
    }

    // Rounds up to whole frames: any positive time runs at least one step.
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    double Until(const std::function<bool()>& condition) { return hospital::Until(engine, condition); }

    /// Counts each item and sends it on its way, as the player and the nurses do; waits for it to land.
    void HandOver(TreatmentSpot& spot, const PacientTreatmentRecept& recept) {
        // Works through the lines in order, one object for each item, so a line that needs two
        // gives two separate hand-overs. A failed ASSERT here leaves this helper only; the calling
        // test carries on.
        for (const MedicineRequirement& line : recept.m_Medicine) {
            for (int item = 0; item < line.m_MedicineNeeded; ++item) {
                ASSERT_FALSE(spot.IsPatientHealthy()) << "healed before the last item";
                GameObject& object = GameObject::Create("Item");
                object.SetPosition({0, 1, -3});
                Medicine& medicine = object.AddComponent<Medicine>();
                medicine.m_MedicineType = line.m_MedicineType;
                // The item is counted before it is sent, so the treatment already knows of it
                // while it is on its way.
                spot.IncreaseMedineGivedCount(line.m_MedicineType);
                spot.GiveMedicineToPacient(medicine);
                EXPECT_TRUE(spot.IsMedicineGiving());
                // About 33 frames, by the end of which the item must have landed. The test starts
                // its payment clock after this wait, so the flight is not part of the time it
                // measures.
                Play(0.55);
                EXPECT_FALSE(spot.IsMedicineGiving()) << "cleared on landing";
            }
        }
    }
    /// Serves at five times the usual speed; the time it took.
    double Serve() {
        // The condition does the work as well as the check: each poll adds five frames' worth of
        // service. A service of 2 seconds that follows the given pace ends after 2 / 5 = 0.4
        // seconds; one that ignores it still takes 2.
        return Until([this] {
            station->ClientService(5 * kFrame);
            return !station->IsPacientReadyForDiagnoze();
        });
    }
    /// The time from the child reaching its spot until `open` holds.
    double Settling(AiPatientActivitie& spot, const std::function<bool()>& open) {
        // The first wait's result is dropped, so walking time does not count. The spot can be
        // empty or its child still on the way, hence the null check and the distance limit.
        Until([&spot] {
            const AiPatientController* child = spot.occupant();
            return child &&
                   Distance(child->transform().position(), spot.m_StartInteractivePosition->position()) <= 0.5f;
        });
        return Until(open);
    }
    std::size_t Seated() const {
        std::size_t seated = 0;
        // Counts chairs, not pairs: a waiting parent and child add two.
        for (const AiPatientActivitie* chair : manager->m_WaitingPositions) seated += chair->IsUsed() ? 1 : 0;
        return seated;
    }

    Engine engine;
    GameObject* listener = nullptr;
    ChildRoomManager* manager = nullptr;
    AiPatientActivitie* parentSpot = nullptr;
    AiPatientActivitie* childSpot = nullptr;
    ServiceStation* station = nullptr;
    TreatmentSpot* first = nullptr;
    // Filled by BuildDiagnosis alone and empty in the other rooms, so index it only for a
    // diagnosis row.
    std::vector<ChildInChairPacientTreatment*> lasts;
    ClientPayMoney* pile = nullptr;
    int reported = 0;
};

TEST_P(ChildRoomTest, EachPairIsSeatedServedTreatedAndPaysAsItsRoomSays) {
    const RoomCase& room = GetParam();
    constexpr int kPairs = 3;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE(pair);
        // On later rounds the next child may have claimed the spot already, and then an open
        // treatment would be no error.
        if (!childSpot->IsUsed()) {
            EXPECT_FALSE(first->IsObjectActivate()) << "nothing to claim while nobody is there";
        }
        // Therapy serves the station first and then takes the toy. The other two rooms take their
        // items first and are served afterwards.
        const auto stationFirst = [&] { return room.room == Room::Therapy; };
        const double settling = Settling(*childSpot, [&] {
            return stationFirst() ? station->IsPacientReadyForDiagnoze() : first->IsObjectActivate();
        });
        // The next pair may have been called while the last was still being treated elsewhere.
        if (pair == 0 || room.room != Room::Diagnosis) {
            EXPECT_NEAR(settling, 2.7, 0.1);
        }
        // Both are kept now, because by the end of the round the spots may be empty or hold the
        // next pair.
        AiPatientController* child = childSpot->occupant();
        AiPatientController* parent = parentSpot->occupant();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->ReturnChildController(), child);
        // With five chairs, 5 / 2 gives two pairs. The next bound is 5 / 2 * 2 = 4 chairs rather
        // than 5, as the integer division comes first.
        EXPECT_LE(manager->waiting().size(), static_cast<std::size_t>(kWaitingChairs / 2));
        EXPECT_LE(Seated(), static_cast<std::size_t>(kWaitingChairs / 2 * 2));
        const int paidBefore = pile->value();
        const int reportedBefore = reported;

        if (stationFirst()) {
            EXPECT_NEAR(Serve(), 2, 0.1) << "whatever the speed";
            ASSERT_TRUE(first->IsObjectActivate());
        }
        HandOver(*first, room.first);
        if (room.room == Room::Therapy) {
            auto& play = dynamic_cast<ChildTherapyTreatment&>(*first);
            EXPECT_EQ(play.toy(), room.first.m_Medicine.front().m_MedicineType);
            // The bear must appear for the bear and stay hidden for the cubes, so one check covers
            // both therapy rows.
            EXPECT_EQ(play.m_Bear->activeSelf(), play.toy() == TeddyBear);
        } else {
            ASSERT_TRUE(station->IsPacientReadyForDiagnoze());
            EXPECT_NEAR(Serve(), room.workPace ? 0.4 : 2, 0.1);
        }

        if (room.room == Room::Diagnosis) {
            // KidPill is treated in the chair and KidPill1 in the bed, matching the order in which
            // BuildDiagnosis adds them.
            ChildInChairPacientTreatment& last = *lasts[room.disease.m_MedicineType == KidPill ? 0 : 1];
            Until([&] { return last.IsObjectActivate(); });
            EXPECT_EQ(last.m_AiPatientActivitie->occupant(), child);
            EXPECT_EQ(last.m_AiParentActivitie->occupant(), parent);
            HandOver(last, room.last);
        }
        // Stops at the payment or the healing report, whichever comes first. The short wait after
        // it lets the other one follow before both are checked.
        const double paid = Until([&] { return pile->value() > paidBefore || reported > reportedBefore; });
        Play(0.2);
        EXPECT_NEAR(paid, room.payAfter, 0.15);
        // At the diagnosis only the final items are charged. The two thermometers are left out, so
        // that pair pays 7 for its one pill and not 21; the dentist's simple row pays 7 * 2 = 14.
        const PacientTreatmentRecept& charged = room.room == Room::Diagnosis ? room.last : room.first;
        int items = 0;
        for (const MedicineRequirement& line : charged.m_Medicine) items += line.m_MedicineNeeded;
        EXPECT_EQ(pile->value() - paidBefore, kPrice * items);
        EXPECT_EQ(reported - reportedBefore, 1);
        EXPECT_TRUE(parent->ReturnIsleavingGym());
        // Compared with this child rather than with null, since another child may already sit
        // there.
        EXPECT_NE(childSpot->occupant(), child) << "the child has left its seat";
    }
}

// Two of one kind, so the corner must stay unhealed after the first and the loop in HandOver runs
// twice.
const PacientTreatmentRecept kThermometer{{{Termomiter, 2}}};

// Runs the whole test once for each row, with a fresh fixture. The function at the end makes the
// row's name the test's suffix, so it must be unique and a valid identifier part.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ChildRoomTest,
    testing::Values(
        // After its pill at the chair, the child and its parent leave once the chair's delay has passed.
        RoomCase{"DiagnosisChair", Room::Diagnosis, {KidPill}, kThermometer, {{{KidPill, 1}}}, false, 0.5 + 2},
        RoomCase{"DiagnosisBed", Room::Diagnosis, {KidPill1}, kThermometer, {{{KidPill1, 1}}}, false, 0.5 + 2},
        RoomCase{"Dentist", Room::Dentist, {ToothPasta}, {{{ToothPasta, 1}, {ToothBrush, 1}}}, {}, true, 3},
        // A hard case at the dentist ends as a simple one, and frees the chair.
        RoomCase{"DentistHard",
                 Room::Dentist,
                 {ToothPasta, DeseasesType::Hard},
                 {{{ToothPasta, 2}}, DeseasesType::Hard},
                 {},
                 true,
                 3},
        RoomCase{"TherapyCubes", Room::Therapy, {LetterCube}, {{{LetterCube, 1}}}, {}, false, 6.2 + 2},
        RoomCase{"TherapyBear", Room::Therapy, {TeddyBear}, {{{TeddyBear, 1}}}, {}, false, 6.2 + 2}),
    [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
