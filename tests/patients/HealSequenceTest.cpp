/*
 * Plays one healing from start to finish at each of four kinds of treatment spot and checks when
 * its consequences arrive. The fixture's constructor builds the shared scene and turns the case's
 * items into an order. The test body then calls one of two builders, which fills in the seat and
 * treatment pointers the rest relies on. After the items are handed over, the engine is stepped
 * frame by frame, and the first moment of payment, report, next patient and picture change is
 * noted on a clock that starts at the heal. Those moments are compared with the case's table at
 * the bottom.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/money/ClientPayMoney.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/beds/CleaningBed.h"
#include "patients/cafe/CoffePatientTreatment.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/therapy/SleepingPatientTreatment.h"
#include "patients/therapy/TherapyChairs.h"
#include "patients/therapy/TherapyQueue.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

using namespace hospital;
using enum MedicineType;

constexpr double kFrame = 1.0 / 60;
constexpr int kPrice = 4;

// The therapy chair builder treats anything but Music as Art, and the seat builder anything but
// Sleep as Coffee, so a new kind needs a branch of its own in one of them.
enum class SpotKind { Music, Art, Sleep, Coffee };

/// One treatment spot, and what follows once its last item has landed.
struct SpotCase {
    const char* name;
    SpotKind kind;
    // Handed over in this order, and a kind may repeat. It must not be empty, because the test
    // hands the first one over again as a surplus.
    std::vector<MedicineType> items;
    /// A therapy chair's patient sits this long before it is served; none where nobody serves.
    std::optional<float> settleSeconds;
    // Seconds from the heal to the first money on the pile. It also sets how long the test
    // watches: five seconds beyond this, so the case's other times must fall inside that window.
    float paidAfter;
    /// When the emergency-call event hears of the heal; none where it never does.
    std::optional<float> countedAfter;
    /// The next in the queue is called this long after; none where there is no queue.
    std::optional<float> nextAfter;
    bool leavesDirty;
    /// When the easel's picture changes.
    std::vector<float> stages;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside SpotCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const SpotCase& spot, std::ostream* out) {
    *out << spot.name;
}

class HealSequenceTest : public testing::TestWithParam<SpotCase> {
protected:
    HealSequenceTest() {
        BuildFloor();
        Instantiate("Patients", [](GameObject& root) {
            root.AddComponent<AiPatientCharacterSpawner>().m_AiPatientController = {[](GameObject& patient) {
                BuildPatient(patient);
                std::vector<MedicineCost>& costs = patient.GetComponent<PacientRecept>()->m_MedicineCosts;
                for (const MedicineType kind :
                     {VinylBlue, PaintCanvas, PaintSet, SleepingPill, CofeCup, DonutChocolate}) {
                    // Each kind costs the same, so the expected total is just the item count times
                    // the price. A case that uses another kind needs that kind added to this list.
                    costs.push_back({kind, kPrice});
                }
            }};
        });
        GameObject::Create("Bills").AddComponent<MoneyObjectPool>().m_MoneyTemplate = [](GameObject& bill) {
            bill.AddComponent<Money>().m_Collider = bill.AddComponent<BoxCollider>(Vec3{0.3f, 0.05f, 0.6f});
        };
        pile = Instantiate("Pile", [](GameObject& root) {
                   auto& built = root.AddComponent<ClientPayMoney>();
                   built.m_MoneySpawnPosition = root.AddChild("Spawn", {1, 0, 0});
                   built.m_MoneyMovePositions.emplace_back(root.AddChild("Spot", {2, 0, 0}));
               }).GetComponent<ClientPayMoney>();
        listener.AddComponent<Animator>(Body());
        // The event is a static member shared by all spots, so the count stands for this spot only
        // because each test builds just one.
        TreatmentSpot::m_PatientHealed.Subscribe(listener, [this] { ++reported; });
        for (const SpotCase& spot : {GetParam()}) {
            for (const MedicineType kind : spot.items) {
                // The pick-up list gets one entry per item, repeats included, while the order
                // below merges repeats into a single line.
                medicines.m_MedicinePickUpPosition.push_back(kind);
                // Two sleeping pills give one line: the first adds it with a need of 1, the second
                // finds it and raises the need to 2. Canvas and paint set give two lines of 1
                // each.
                const auto line = std::ranges::find(order.m_Medicine, kind, &MedicineRequirement::m_MedicineType);
                if (line != order.m_Medicine.end()) {
                    ++line->m_MedicineNeeded;
                } else {
                    order.m_Medicine.push_back({kind, 1});
                }
            }
        }
    }

    /// The patient's prescription, or order, over the spot's treatment.
    PacientTreatmentRecept order;

    // Offers the one order built in the constructor, so whatever is prescribed from this table
    // matches the items the test will hand over.
    Recept& Table(GameObject& root) const {
        auto& table = root.AddComponent<Recept>();
        table.m_PacientTreatmentRecept = {order};
        return table;
    }
    // Dereferences the seat, so a builder must set it first. Tips go to the same pile the test
    // reads, which is how a payment is seen.
    void TreatmentParts(TreatmentSpot& built, GameObject& root) const {
        built.m_AiPatientActivitie = *seat;
        built.m_MedicineMovingPosition = root.AddChild("Item point", {0, 1, 0});
        built.m_AiMovingPosition = root.AddChild("Nurse point", {1, 0, 0});
        built.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
        built.m_RugPlaneHolder = root.AddChild("Pad holder");
        built.m_CostumerTips = *pile;
    }
    static GameObject& Thing(GameObject& root, const char* name) {
        GameObject& thing = root.AddChild(name);
        thing.SetActive(false);
        return thing;
    }

    /// A therapy chair with its queue, and a patient queued for it.
    void BuildTherapyChair(SpotKind kind) {
        seat =
            &Spot(kind == SpotKind::Music ? ActivitiesObjectEnum::MusicTherapyBed : ActivitiesObjectEnum::ArtTherapyBed,
                  {0, 0, 0});
        GameObject& queueObject = GameObject::Create("Queue");
        // The cast gives both branches one common pointer type, which the conditional needs.
        queue = kind == SpotKind::Music ? static_cast<TherapyQueue*>(&queueObject.AddComponent<MusicTherapyManager>())
                                        : &queueObject.AddComponent<ArtTherapyManager>();
        // Two waiting places for the two patients queued at the end of this method.
        for (const float x : {-3.0f, -5.0f})
            queue->m_WaitingPositions.emplace_back(Spot(ActivitiesObjectEnum::MusicTherapyBed, {x, 0, 3}));

        // The lambda captures by reference and fills in the fixture's treatment, station and easel
        // pointers as it builds, so they are usable once this call is done.
        Instantiate("Chair", [&](GameObject& root) {
            GameObject& treatmentObject = root.AddChild("Treatment");
            treatmentObject.SetActive(false);
            if (kind == SpotKind::Music) {
                auto& built = treatmentObject.AddComponent<MusicTherapyTreatment>();
                built.m_Animator = treatmentObject.AddComponent<Animator>(Body());
                built.m_VinylBlue = Thing(root, "Blue vinyl");
                treatment = &built;
            } else {
                auto& built = treatmentObject.AddComponent<ArtTherapyTreatment>();
                for (int stage = 0; stage < 3; ++stage) {
                    // Empty meshes are enough, since the test tells the pictures apart by address
                    // and not by content.
                    pictures.push_back(std::make_shared<Mesh>(std::vector<Vertex>{}, std::vector<std::uint32_t>{}));
                }
                built.m_Drawing = {{pictures}};
                built.m_SpriteRender = Thing(root, "Easel picture").AddComponent<MeshRenderer>();
                built.m_PaintCanvasMovePosition = root.AddChild("Canvas point");
                built.m_PaintSetMovePosition = root.AddChild("Paint point");
                built.m_PaintCanvas = Thing(root, "Canvas");
                built.m_PaintSet = Thing(root, "Paints");
                built.m_PaintPallet = root.AddChild("Palette");
                easel = built.m_SpriteRender.get();
                treatment = &built;
            }
            TreatmentParts(*treatment, treatmentObject);

            GameObject& stationObject = root.AddChild("Station");
            auto& station = kind == SpotKind::Music
                                ? static_cast<TherapyChairStation&>(stationObject.AddComponent<MusicTherapy>())
                                : stationObject.AddComponent<ArtTherapy>();
            station.m_PatientActivitie = *seat;
            station.m_TherapyManager = *queue;
            // Station and treatment refer to each other. The reference cast throws if the
            // treatment is not a therapy chair's, so a wrong pairing fails here at once.
            station.m_TherapyTreatment = dynamic_cast<TherapyChairTreatment&>(*treatment);
            station.m_Recept = Table(stationObject);
            station.m_LabelPosition = stationObject.AddChild("Label point", {0, 2, 0});
            station.m_RugPlane = stationObject.AddChild("Pad").AddComponent<RugPlane>();
            dynamic_cast<TherapyChairTreatment&>(*treatment).m_TherapyStation = station;
            // The local reference hides the member of the same name, hence the explicit this.
            this->station = &station;
        });
        // The first patient is the one healed. The second is there so that somebody can be called
        // when the chair comes free.
        Queue();
        Queue();
    }
    /// A patient sent on from a therapy bed to the queue.
    AiPatientController& Queue() {
        AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        patient.OnActivateObject(GameObject::Create("Door"), GameObject::Create("Exit"));
        // The queue's answer is dereferenced unchecked, so there must be a place left for this
        // patient.
        patient.WalkTo(*queue->ReturnChairFreeAcitivieWaiting(patient));
        return patient;
    }

    /// A sleep bed or coffee seat, with a patient already in it.
    void BuildSeat(SpotKind kind) {
        seat = &Spot(kind == SpotKind::Sleep ? ActivitiesObjectEnum::SleepingPatientBed
                                             : ActivitiesObjectEnum::CoffeShopActivitie,
                     {0, 0, 0});
        Instantiate("Seat", [&](GameObject& root) {
            GameObject& treatmentObject = root.AddChild("Treatment");
            treatmentObject.SetActive(false);
            if (kind == SpotKind::Sleep) {
                auto& built = treatmentObject.AddComponent<SleepingPatientTreatment>();
                built.m_Animator = root.AddComponent<Animator>(Body());
                treatment = &built;
            } else {
                auto& built = treatmentObject.AddComponent<CoffePatientTreatment>();
                built.m_Recept = Table(treatmentObject);
                built.m_DonutMovingPosition = root.AddChild("Donut point");
                built.m_CoffeMovingPosition = root.AddChild("Cup point");
                built.m_ReceptPosition = root.AddChild("Order point", {0, 2, 0});
                built.m_Coffe = Thing(root, "Cup");
                treatment = &built;
                // The relay sits on the seat's object, not the treatment's, and the test fetches
                // it from there to start the coffee order.
                auto& relay = seat->gameObject().AddComponent<ActivateDonutRecept>();
                relay.m_PacientTreatment = built;
            }
            TreatmentParts(*treatment, treatmentObject);
        });
        if (kind == SpotKind::Sleep) {
            // Built after the treatment because the two refer to each other. It starts inactive,
            // so finding it active at the end means the healing left the bed dirty.
            mess = Instantiate("Mess", [&](GameObject& root) {
                       auto& built = root.AddComponent<CleaningBed>();
                       built.m_LabelPosition = root.AddChild("Label point");
                       built.m_AiMovePosition = root.AddChild("Cleaner point");
                       built.m_PatientTreatment = *treatment;
                       built.m_Animator = root.AddComponent<Animator>(Body());
                   }).GetComponent<CleaningBed>();
            mess->gameObject().SetActive(false);
            treatment->m_CleaningBed = *mess;
        }
        AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        patient.gameObject().SetActive(true);
        // Puts the patient straight into the seat, so these cases have no walk, queue or settling
        // time to wait for.
        seat->EnvironmentUsingStarts(patient);
        patient.SetInteractiveObject(*seat, false);
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    // The qualified name is needed: inside the class a plain Until would find this member and not
    // the free function.
    double Until(const std::function<bool()>& condition) { return hospital::Until(engine, condition); }
    // The kind is counted as given before the item itself is passed over. The item starts away
    // from the spot, at z 3.
    void HandOver(MedicineType kind) {
        GameObject& object = GameObject::Create("Item");
        object.SetPosition({0, 1, 3});
        Medicine& item = object.AddComponent<Medicine>();
        item.m_MedicineType = kind;
        treatment->IncreaseMedineGivedCount(kind);
        treatment->GiveMedicineToPacient(item);
    }

    // Members are initialised in declaration order, so the engine exists before the manager is
    // fetched and the listener created below.
    Engine engine;
    MedicineManager& medicines = *MedicineManager::Instance();
    GameObject& listener = GameObject::Create("Listener");
    Ref<ClientPayMoney> pile;
    // These stay null until a builder sets them, and some stay null for good: without an easel no
    // stages are recorded, and without a mess the spot counts as not dirty.
    AiPatientActivitie* seat = nullptr;
    TreatmentSpot* treatment = nullptr;
    TherapyChairStation* station = nullptr;
    TherapyQueue* queue = nullptr;
    CleaningBed* mess = nullptr;
    MeshRenderer* easel = nullptr;
    std::vector<MeshPtr> pictures;
    int reported = 0;
};

TEST_P(HealSequenceTest, AfterTheLastItemThePatientIsHealedPaysAndIsCountedOnTime) {
    const SpotCase& spot = GetParam();
    // The settling time, not the kind, picks the builder, so it must be set for Music and Art and
    // left empty for Sleep and Coffee.
    if (spot.settleSeconds) {
        BuildTherapyChair(spot.kind);
        // Having an occupant is not enough: the patient must also be within half a unit of the
        // seat's start point, so that the settling time below is measured from arrival.
        const double walking = Until([this] {
            const AiPatientController* sitting = seat->occupant();
            return sitting &&
                   Distance(sitting->transform().position(), seat->m_StartInteractivePosition->position()) <= 0.5f;
        });
        EXPECT_GT(walking, 0) << "the queue's first walks over";
        EXPECT_NEAR(Until([this] { return station->IsPacientReadyForDiagnoze(); }), *spot.settleSeconds, 0.25);
        // The condition does the serving itself: each check adds five frames, a twelfth of a
        // second, until the station no longer reports the patient as ready.
        EXPECT_NEAR(Until([this] {
                        station->ClientService(5 * kFrame);
                        return !station->IsPacientReadyForDiagnoze();
                    }),
                    2, 0.1);
        EXPECT_TRUE(seat->occupant()->IsReceptActivated()) << "the chair's station prescribes";
    } else {
        BuildSeat(spot.kind);
        if (spot.kind == SpotKind::Coffee) {
            seat->GetComponent<ActivateDonutRecept>()->ActivatePacientTreatment();
            EXPECT_NEAR(Until([this] { return treatment->IsObjectActivate(); }), 1, 0.05)
                << "the order comes after a second";
        } else {
            // No station or table prescribes for the sleep bed here, so the order is given to the
            // patient by hand before the treatment is activated.
            seat->occupant()->SetRecept(order);
            dynamic_cast<TreatmentSpot&>(*treatment).ActivatePacientTreatment();
        }
    }
    ASSERT_TRUE(treatment->IsObjectActivate());
    // Taken now because the seat may hold somebody else later. It is what tells the next patient
    // from the healed one.
    AiPatientController& patient = *seat->occupant();
    // All items are handed over without an engine step between them, so they are under way
    // together.
    for (const MedicineType item : spot.items) HandOver(item);
    EXPECT_TRUE(treatment->IsMedicineGiving());
    // The heal is the zero point for the times below, so the length of the wait itself is not
    // checked.
    Until([this] { return treatment->IsPatientHealthy(); });
    // If this restarted the healing, the pile's total or the report count would come out too high.
    HandOver(spot.items.front());  // one too many, which starts nothing again

    std::optional<double> paid, counted, next;
    std::vector<double> stages;
    const Mesh* picture = nullptr;
    // The time is noted before it is advanced, so what the first step causes counts as 0. That
    // one-frame offset is well within the tolerances.
    for (double time = 0; time < spot.paidAfter + 5; time += kFrame) {
        engine.Step(kFrame);
        if (!paid && pile->value() > 0) paid = time;
        if (!counted && reported > 0) counted = time;
        // An empty seat does not count; a different patient must occupy it.
        if (!next && spot.nextAfter && seat->occupant() && seat->occupant() != &patient) next = time;
        // The remembered picture starts as null, so the first one shown counts as a stage too. Art
        // should give three entries, near 3, 6 and 11 seconds.
        if (easel && easel->gameObject().activeSelf() && easel->mesh.get() != picture) {
            picture = easel->mesh.get();
            stages.push_back(time);
        }
    }
    ASSERT_TRUE(paid);
    EXPECT_NEAR(*paid, spot.paidAfter, 0.1);
    // Two pills come to 8 although three were handed over, as the surplus one must not be charged.
    EXPECT_EQ(pile->value(), kPrice * static_cast<int>(spot.items.size())) << "paid once";
    EXPECT_EQ(counted.has_value(), spot.countedAfter.has_value());
    // The check above does not stop the test, so both values are tested again before being read.
    if (counted && spot.countedAfter) {
        EXPECT_NEAR(*counted, *spot.countedAfter, 0.1);
    }
    EXPECT_EQ(reported, spot.countedAfter ? 1 : 0);
    EXPECT_TRUE(patient.ReturnIsleavingGym());
    EXPECT_FALSE(treatment->IsObjectActivate());
    if (spot.nextAfter) {
        ASSERT_TRUE(next) << "the chair calls the next in the queue";
        // The called patient sits down a walk later; its call comes first.
        EXPECT_GE(*next, *spot.nextAfter - 0.05);
        // The window is wider on the late side: for Music it runs from 2.95 to 3.2 seconds.
        EXPECT_LT(*next, *spot.nextAfter + 0.2);
    }
    EXPECT_EQ(mess && mess->gameObject().activeSelf(), spot.leavesDirty);
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(stages.size(), spot.stages.size());
    for (std::size_t stage = 0; stage < stages.size(); ++stage) EXPECT_NEAR(stages[stage], spot.stages[stage], 0.1);
}

// Values follow the field order of SpotCase: settling, paid, counted, next, dirty, stages. Empty
// braces mean none, so Sleep is counted at 7, paid at 9 and calls nobody. The names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Spots, HealSequenceTest,
    testing::Values(SpotCase{"Music", SpotKind::Music, {VinylBlue}, 3, 3, 3, 3, false, {}},
                    SpotCase{"Art", SpotKind::Art, {PaintCanvas, PaintSet}, 0.1f, 11, 11, 14, false, {3, 6, 11}},
                    SpotCase{"Sleep", SpotKind::Sleep, {SleepingPill, SleepingPill}, {}, 9, 7, {}, true, {}},
                    SpotCase{"Coffee", SpotKind::Coffee, {CofeCup, DonutChocolate}, {}, 5, {}, {}, false, {}}),
    [](const testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
