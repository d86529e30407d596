/*
 * Runs the same three tests over several kinds of treatment room, each described by a RoomCase
 * row. The fixture builds a floor with a patient spawner, one room manager, one bed station and
 * the places that the row's patients go to next. A patient comes from a waiting chair to the bed,
 * settles, is served, and then is healed at once or moves on with a prescription; if no place is
 * free it keeps the bed. Time passes only when the engine is stepped, so the helpers poll a
 * condition frame by frame and report how long it took.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/money/ClientPayMoney.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/agent/HospitalExits.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/scan/ScanRooms.h"
#include "patients/therapy/TherapyBeds.h"
#include "patients/therapy/TherapyQueue.h"

namespace velmora {
namespace {

using namespace hospital;
using enum ActivitiesObjectEnum;

constexpr double kFrame = 1.0 / 60;
// What a Prescription costs. It differs from the 10 of a patient healed at once, so the pile's
// total tells the two payments apart.
constexpr int kPrice = 7;

enum class RoomKind { UltraSound, BrainScan, Therapy, Sleep };
/// Where a bed sends the patients it does not heal at once.
enum class Next { MedicineChair, WardBed, ArtQueue, MusicQueue, SleepBed };

/// One room and one kind of patient in it, with what the room promises them.
struct RoomCase {
    // Becomes part of the test's name, so it must be unique among the rows and made of letters and
    // digits.
    const char* name;
    RoomKind kind;
    // The single kind given to the manager's list. It may differ from what the bed prescribes, as
    // with the patients who go on to the art or music queue.
    MedicineType need;
    // Counted from the moment the patient is at the bed until the station is ready to serve it,
    // with 0.25 seconds of tolerance.
    float settleSeconds;
    Next next;
    /// The icon on the label that asks for the next place.
    MedicineType waitingFor;
    /// Patients healed at once pay 10 at the bed, and may count for the emergency-call event.
    bool healsAtOnce;
    bool healCounts;
    /// Every patient pays what it was prescribed at the bed.
    bool paysAtBed;
    /// The device's bool that shows it at work, if the bed has a device, and whether it stays set after the service.
    const char* workingBool;
    bool keepsWorking;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in messages
// instead of its raw bytes.
void PrintTo(const RoomCase& room, std::ostream* out) {
    *out << room.name;
}

/// A spot with a treatment that its relay switches on once the patient has settled.
PacientTreatment& TreatedSpot(ActivitiesObjectEnum kind, const Vec3& at) {
    PacientTreatment& chair = Chair(at);
    chair.m_AiPatientActivitie->m_InteractiveObjectName = kind;
    return chair;
}

/// A room with one bed, two waiting chairs and, for whatever follows, more places than it will need.
class BedRoomTest : public testing::TestWithParam<RoomCase> {
protected:
    // Enough patients for both outcomes to turn up in the rooms that heal some at once.
    // AddNextPlaces makes one place more than this.
    static constexpr int kPatients = 24;
    static constexpr int kWaitingChairs = 2;

    // Labels, patients and the elevator are prepared before the room, and the manager, the bed's
    // spot and the pile before the station, because the station's fields refer to them.
    BedRoomTest() {
        BuildFloor();
        Ref(LabelManager::Instance())->m_PrefebLabels[LabelEnum::NeedBedLabel] = [this](GameObject& label) {
            label.AddComponent<UIBarTimer>();
            auto& need = label.AddComponent<NeedBedLabel>();
            need.m_SpriteIcon = label.AddComponent<ui::Image>();
            // Asking for an icon records which medicine the label wants, which lets a test check
            // the label without looking at pictures. Until then askedFor stays empty.
            need.iconOf = [this](MedicineType type) {
                askedFor = type;
                return ui::Sprite{};
            };
        };
        Instantiate("Patients", [](GameObject& root) {
            root.AddComponent<AiPatientCharacterSpawner>().m_AiPatientController = {[](GameObject& patient) {
                BuildPatient(patient);
                // A Prescription is the one medicine given a price here, and the brain scan is the
                // one bed that prescribes it, so that is the room whose patients pay at the bed.
                patient.GetComponent<PacientRecept>()->m_MedicineCosts = {{MedicineType::Prescription, kPrice}};
            }};
        });
        Instantiate("Elevator", [](GameObject& root) {
            auto& elevator = root.AddComponent<ElevatorOutInPositions>();
            elevator.m_InMovePosition = root.AddChild("In", {0, 0, 8});
            elevator.m_OutMovePosition = root.AddChild("Out", {2, 0, 8});
        });
        const RoomCase& room = GetParam();
        medicines.m_MedicinePickUpPosition = {room.need, Prescription()};
        // Counts the healings that are announced to the rest of the game. The subscription is tied
        // to the listener object.
        TreatmentSpot::m_PatientHealed.Subscribe(engineObject(), [this] { ++reported; });

        Instantiate("Room", [&](GameObject& root) {
            manager = &AddManager(root, room.kind);
            for (int chair = 0; chair < kWaitingChairs; ++chair) {
                // The two chairs stand at x = -3 and x = -5, in a row apart from the bed at the
                // origin.
                manager->m_WaitingPositions.emplace_back(
                    Spot(Waiting_At_Patient_Room_Chair, {-3.0f - 2.0f * static_cast<float>(chair), 0, 4}));
            }
            manager->m_DeseasesTypes = {{room.need}};
            manager->m_ClientSpawnTime = 0.5f;
        });
        bed = &Spot(BedKind(room.kind), {0, 0, 0});
        pile = &Pile();
        Instantiate("Bed", [&](GameObject& root) {
            station = &AddStation(root, room.kind);
            station->m_PatientActivitie = *bed;
            station->m_TherapyRoomManager = *manager;
            station->m_LabelPosition = root.AddChild("Label point", {0, 2, 0});
            station->m_NeedBedLabelPosition = root.AddChild("Need label point", {0, 2.5f, 0});
            station->m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
            auto& table = root.AddComponent<Recept>();
            table.m_PacientTreatmentRecept = {{{{Prescription(), 1}}}};
            station->m_Recept = table;
            station->m_ClientPay = *pile;
            // These two rooms have a device. Its controller uses the row's bool in a transition,
            // so the parameter exists for the station to set and for the test to read. In the
            // other rooms the fixture leaves m_Animator unset, and the device check is skipped.
            if (room.kind == RoomKind::UltraSound || room.kind == RoomKind::BrainScan) {
                const ControllerPtr device = AnimatorController()
                                                 .State("Idle")
                                                 .State("Working")
                                                 .Transition("Idle", "Working", {.whenTrue = room.workingBool})
                                                 .Share();
                station->m_Animator = root.AddChild("Device").AddComponent<Animator>(device);
            }
        });
        AddNextPlaces(room);
    }

    // What the bed hands out depends on the room and not on the patient's need; the ultrasound and
    // the therapy room share the default.
    MedicineType Prescription() const {
        switch (GetParam().kind) {
            case RoomKind::BrainScan:
                return MedicineType::Prescription;
            case RoomKind::Sleep:
                return MedicineType::SleepingPill;
            default:
                return MedicineType::TherapyMedicine;
        }
    }
    static ActivitiesObjectEnum BedKind(RoomKind kind) {
        switch (kind) {
            case RoomKind::UltraSound:
                return UltraSoundActivitie;
            case RoomKind::BrainScan:
                return PsychoBrainScanner;
            default:
                return TherapyBed;
        }
    }
    static BedRoomManager& AddManager(GameObject& root, RoomKind kind) {
        switch (kind) {
            case RoomKind::UltraSound:
                return root.AddComponent<UltraSoundRoomManager>();
            case RoomKind::BrainScan:
                return root.AddComponent<BrainScanRoomManager>();
            case RoomKind::Therapy:
                return root.AddComponent<TherapyRoomManager>();
            case RoomKind::Sleep:
                return root.AddComponent<SleepingRoomManager>();
        }
        // Not reached for the four kinds above. A function that returns a reference must not run
        // off its end, so another value throws.
        throw std::logic_error("no such room");
    }
    BedStation& AddStation(GameObject& root, RoomKind kind) {
        switch (kind) {
            case RoomKind::UltraSound:
                return root.AddComponent<UltraSoundDiagnoze>();
            case RoomKind::BrainScan:
                return root.AddComponent<BrainScanTherapy>();
            case RoomKind::Therapy:
                return Queued(root.AddComponent<TherapyDiagnoze>());
            case RoomKind::Sleep:
                return Queued(root.AddComponent<SleepingTherapy>());
        }
        throw std::logic_error("no such room");
    }
    // Both queues are set whatever the row uses, so the station can choose between them by the
    // patient's need. Their waiting places are added later, in AddNextPlaces.
    TherapyBedStation& Queued(TherapyBedStation& station) {
        station.m_MusicTherapyManager = GameObject::Create("Music").AddComponent<MusicTherapyManager>();
        station.m_ArtTherapyManager = GameObject::Create("Art").AddComponent<ArtTherapyManager>();
        return station;
    }

    /// One place for each patient, past a first one that is dirty where a place can be.
    void AddNextPlaces(const RoomCase& room) {
        // Runs up to and including kPatients, which makes 25 places for 24 patients: where the
        // first is dirty, 24 are still left. They stand 1.5 apart, from x = -8 to x = 28.
        for (int place = 0; place <= kPatients; ++place) {
            const Vec3 at{-8.0f + 1.5f * static_cast<float>(place), 0, -5};
            switch (room.next) {
                case Next::MedicineChair:
                    station->m_WaitingMedicinePositions.emplace_back(
                        *TreatedSpot(Patient_Room_, at).m_AiPatientActivitie);
                    break;
                case Next::WardBed:
                    As<BrainScanTherapy>().m_PatientBedList.emplace_back(Spot(Patient_Room_, at));
                    break;
                case Next::SleepBed:
                    station->m_WaitingMedicinePositions.emplace_back(
                        *TreatedSpot(SleepingPatientBed, at).m_AiPatientActivitie);
                    break;
                case Next::ArtQueue:
                // Both queues share this branch: Queue picks the manager and the inner choice the
                // kind of spot, and the two must agree.
                case Next::MusicQueue: {
                    auto& queue = Queue();
                    queue.m_WaitingPositions.emplace_back(
                        Spot(room.next == Next::ArtQueue ? ArtTherapyBed : MusicTherapyBed, at));
                    break;
                }
            }
        }
        // The list of messes gets a single entry, for the first bed, so the station has to pass
        // over that bed and begin with the second.
        if (room.next == Next::WardBed) As<BrainScanTherapy>().m_CleanbedList.emplace_back(Mess());
        if (room.next == Next::SleepBed) As<SleepingTherapy>().m_CleaningBeds.emplace_back(Mess());
    }
    /// A bed's mess, which is showing.
    static CleaningBed& Mess() {
        PacientTreatment& treatment = Chair({9, 0, 9});
        return *Instantiate("Mess", [&](GameObject& root) {
                    auto& mess = root.AddComponent<CleaningBed>();
                    mess.m_LabelPosition = root.AddChild("Label point");
                    mess.m_AiMovePosition = root.AddChild("Cleaner point");
                    mess.m_PatientTreatment = treatment;
                    mess.m_Animator = root.AddComponent<Animator>(Body());
                }).GetComponent<CleaningBed>();
    }
    /// A payment pile with its bills, which counts what is paid into it.
    static ClientPayMoney& Pile() {
        // The pool with its bill template is created before the pile that pays out bills.
        GameObject::Create("Bills").AddComponent<MoneyObjectPool>().m_MoneyTemplate = [](GameObject& bill) {
            bill.AddComponent<Money>().m_Collider = bill.AddComponent<BoxCollider>(Vec3{0.3f, 0.05f, 0.6f});
        };
        return *Instantiate("Pile", [](GameObject& root) {
                    auto& pile = root.AddComponent<ClientPayMoney>();
                    pile.m_MoneySpawnPosition = root.AddChild("Spawn", {1, 0, 0});
                    for (int spot = 0; spot < 4; ++spot) {
                        pile.m_MoneyMovePositions.emplace_back(
                            root.AddChild("Spot", {2.0f + 0.5f * static_cast<float>(spot), 0, 0}));
                    }
                }).GetComponent<ClientPayMoney>();
    }
    template <class T>
    T& As() const {
        // A cast to a reference throws when the station is of another type, so using this with the
        // wrong kind of room ends the test instead of going on with a bad pointer.
        return dynamic_cast<T&>(*station);
    }
    TherapyQueue& Queue() const {
        auto& beds = As<TherapyBedStation>();
        return GetParam().next == Next::ArtQueue ? *beds.m_ArtTherapyManager : *beds.m_MusicTherapyManager;
    }
    /// The places of the row's kind that are in use.
    std::vector<AiPatientActivitie*> Places() const {
        const RoomCase& room = GetParam();
        const SpotList& all = room.next == Next::WardBed ? As<BrainScanTherapy>().m_PatientBedList
                              : room.next == Next::ArtQueue || room.next == Next::MusicQueue
                                  ? Queue().m_WaitingPositions
                                  : station->m_WaitingMedicinePositions;
        std::vector<AiPatientActivitie*> used;
        for (AiPatientActivitie* place : all) {
            if (place->IsUsed()) used.push_back(place);
        }
        return used;
    }

    // Made on first request and then reused, so later subscriptions share one owner.
    GameObject& engineObject() {
        if (!listener) listener = &GameObject::Create("Listener");
        return *listener;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    /// Plays until the condition holds, and answers how long that took; fails after a minute.
    double Until(const std::function<bool()>& condition) { return hospital::Until(engine, condition); }
    /// A patient lies on the bed; the time until the bed is ready.
    std::pair<AiPatientController*, double> NextPatient() {
        Until([this] {
            const AiPatientController* lying = bed->occupant();
            return lying &&
                   Distance(lying->transform().position(), bed->m_StartInteractivePosition->position()) <= 0.5f;
        });
        AiPatientController* lying = bed->occupant();
        return {lying, Until([this] { return station->IsPacientReadyForDiagnoze(); })};
    }
    /// Serves at five times the usual speed; the time it took.
    double Serve() {
        return Until([this] {
            station->ClientService(5 * kFrame);
            return !station->IsPacientReadyForDiagnoze();
        });
    }

    // Declared ahead of medicines, whose initialiser asks for a manager instance: members are
    // built in the order of their declaration and destroyed in reverse.
    Engine engine;
    MedicineManager& medicines = *MedicineManager::Instance();
    GameObject* listener = nullptr;
    BedRoomManager* manager = nullptr;
    AiPatientActivitie* bed = nullptr;
    BedStation* station = nullptr;
    ClientPayMoney* pile = nullptr;
    std::optional<MedicineType> askedFor;
    int reported = 0;
};

TEST_P(BedRoomTest, EachPatientSettlesIsServedInTwoSecondsAndGoesOnOrIsHealedAndPaysAsTheRoomSays) {
    const RoomCase& room = GetParam();
    // A player who steps on and off the pad of an empty bed.
    station->ActivateRugPlane();
    station->DiActivateRugPlane();

    int healedAtOnce = 0;
    int prescribed = 0;
    for (int patient = 0; patient < kPatients; ++patient) {
        const auto [lying, settling] = NextPatient();
        EXPECT_NEAR(settling, room.settleSeconds, 0.25) << "patient " << patient;
        // As a hired doctor does when it starts.
        station->ActivateOperationEffect();
        EXPECT_NEAR(Serve(), 2, 0.1) << "whatever the speed";
        if (station->m_Animator) {
            // The bool is read as a number, 1 when set and 0 when not. It is checked right after
            // the service, before the next patient can set it again.
            EXPECT_EQ(station->m_Animator->GetFloat(room.workingBool), room.keepsWorking ? 1 : 0)
                << "patient " << patient;
        }
        // Gives the patient half a second to be sent on, so that its new place is already in use
        // when the places are counted.
        Play(0.5);

        if (lying->ReturnIsleavingGym()) {
            ++healedAtOnce;
            // A patient healed at once takes no place, so the count stays at the number prescribed
            // so far.
            EXPECT_EQ(Places().size(), static_cast<std::size_t>(prescribed));
        } else {
            ++prescribed;
            ASSERT_EQ(Places().size(), static_cast<std::size_t>(prescribed)) << "patient " << patient;
            EXPECT_EQ(Places().back()->occupant(), lying);
            // The patient must have given up the bed when it took its new place, or the next one
            // could not lie down.
            EXPECT_NE(bed->occupant(), lying);
            EXPECT_EQ(lying->IsReceptActivated(), room.next != Next::ArtQueue && room.next != Next::MusicQueue)
                << "the queues' chairs prescribe";
        }
        EXPECT_LE(manager->waiting().size(), static_cast<std::size_t>(kWaitingChairs));
    }
    if (room.healsAtOnce) {
        // The two counts add up to 24, so these checks accept from 1 to 11 patients healed at
        // once.
        EXPECT_GT(healedAtOnce, 0);
        EXPECT_GT(prescribed, healedAtOnce);
    } else {
        EXPECT_EQ(healedAtOnce, 0);
    }
    Play(2);
    const int paidAtBed = room.paysAtBed ? kPatients * kPrice : 0;
    // The brain scan heals nobody at once and collects 24 * 7 = 168. In a therapy room with 5
    // healed at once the pile would hold 5 * 10 = 50.
    EXPECT_EQ(pile->value(), 10 * healedAtOnce + paidAtBed);
    EXPECT_EQ(reported, room.healCounts ? healedAtOnce : 0);
}

TEST_P(BedRoomTest, WithNoPlaceFreeThePatientKeepsItsBedUnderALabelUntilOneIs) {
    const RoomCase& room = GetParam();
    // Every place is taken by someone else.
    AiPatientController& stranger = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    std::vector<AiPatientActivitie*> taken;
    const auto takeAll = [&](const SpotList& places) {
        for (AiPatientActivitie* place : places) {
            place->EnvironmentUsingStarts(stranger);
            taken.push_back(place);
        }
    };
    switch (room.next) {
        case Next::WardBed:
            takeAll(As<BrainScanTherapy>().m_PatientBedList);
            break;
        case Next::ArtQueue:
        case Next::MusicQueue:
            takeAll(Queue().m_WaitingPositions);
            break;
        // Medicine chairs and sleep beds are both kept in the station's own list, so one branch
        // serves the two.
        default:
            takeAll(station->m_WaitingMedicinePositions);
    }

    AiPatientController* waiting = nullptr;
    // In some rooms a patient may be healed at once and leave even with no place free, so patients
    // are served until one has to stay. The loop stops there, because the bed takes no further
    // patient.
    for (int patient = 0; patient < kPatients && !waiting; ++patient) {
        const auto [lying, settling] = NextPatient();
        Serve();
        Play(1);
        if (!lying->ReturnIsleavingGym()) waiting = lying;
    }
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(bed->occupant(), waiting);
    EXPECT_EQ(askedFor, room.waitingFor);
    Play(3);
    EXPECT_EQ(bed->occupant(), waiting) << "the bed takes nobody else";

    // The last place is freed and not the first, which may be the dirty one that no patient is
    // sent to.
    taken.back()->EnvironmentUsingFinish();
    Play(1.5);
    EXPECT_EQ(taken.back()->occupant(), waiting);
    // Once the patient has moved on, the bed must take somebody else; Until fails if that does not
    // happen within a minute.
    Until([this, waiting] { return bed->occupant() && bed->occupant() != waiting; });
}

TEST_P(BedRoomTest, ArrivalsStartedAgainWhileRunningNeverOverfillTheChairs) {
    // Five restarts 0.3 seconds apart fall closer together than the 0.5 seconds between arrivals,
    // so a loop left running by an earlier call would add patients beside the new one.
    for (int call = 0; call < 5; ++call) {
        manager->SpawnCLients();
        manager->ActivateSpawn();
        Play(0.3);
    }
    Play(3);
    int inRoom = 0;
    for (const AiPatientActivitie* chair : manager->m_WaitingPositions) inRoom += chair->IsUsed() ? 1 : 0;
    EXPECT_EQ(manager->waiting().size(), static_cast<std::size_t>(kWaitingChairs));
    // Patients are counted by the spots they use as well as by the manager's list: two chairs and
    // the bed make 3. An extra arrival would show up in one of the two counts.
    EXPECT_EQ(inRoom + (bed->IsUsed() ? 1 : 0), kWaitingChairs + 1) << "two waiting and one on the bed";
}

using enum MedicineType;
// The ultrasound row reads: a patient in need of a Pill settles in 2.7 seconds, then goes to a
// medicine chair or waits under a TherapyMedicine label. It may be healed at once without counting
// for the event, pays nothing for its prescription, and the device's bool is cleared after the
// service. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(Rooms, BedRoomTest,
                         testing::Values(RoomCase{"Ultrasound", RoomKind::UltraSound, Pill, 2.7f, Next::MedicineChair,
                                                  TherapyMedicine, true, false, false, "StartWorking", false},
                                         RoomCase{"BrainScan", RoomKind::BrainScan, Prescription, 2, Next::WardBed,
                                                  Prescription, false, false, true, "StartLoop", true},
                                         RoomCase{"TherapyMedicine", RoomKind::Therapy, TherapyMedicine, 2.7f,
                                                  Next::MedicineChair, TherapyMedicine, true, true, false, "", false},
                                         RoomCase{"TherapyArt", RoomKind::Therapy, PaintSet, 2.7f, Next::ArtQueue,
                                                  PaintSet, false, false, false, "", false},
                                         RoomCase{"SleepMusic", RoomKind::Sleep, VinylBlue, 4, Next::MusicQueue,
                                                  VinylBlue, false, false, false, "", false},
                                         RoomCase{"SleepPills", RoomKind::Sleep, SleepingPill, 4, Next::SleepBed,
                                                  SleepingPill, false, false, false, "", false},
                                         // A need that neither queue takes is treated as the room's own.
                                         RoomCase{"TherapyOther", RoomKind::Therapy, SleepingPill, 2.7f,
                                                  Next::MedicineChair, TherapyMedicine, true, true, false, "", false},
                                         RoomCase{"SleepOther", RoomKind::Sleep, TherapyMedicine, 4, Next::SleepBed,
                                                  SleepingPill, false, false, false, "", false}),
                         [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
