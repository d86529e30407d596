/*
 * Checks when the doctor's office lets patients in and where it sends them after the desk. The
 * fixture builds the office, its chairs and a couch but leaves the game state switched off; a test
 * adds diseases, then calls Open with a number of purchases, and steps the engine. Patients depend
 * on both the purchases and the known diseases, so the tests change one while holding the other
 * still. Serve takes the patient at the desk through the whole service and returns it, so that its
 * later path can be followed.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "patients/Hospital.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/DoctorDiagnozeManager.h"

namespace velmora {
namespace {

using namespace hospital;
using enum ActivitiesObjectEnum;

/// A floor with the doctor's office, three waiting chairs and two treatment chairs, and nothing else.
class DoctorOfficeTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // Much shorter than the waits in the tests: Play(2) spans four of these intervals, so a desk
    // still empty after it was held back by a rule and not by the timer.
    static constexpr float kSpawnSeconds = 0.5f;

    DoctorOfficeTest() {
        BuildFloor();
        BuildPatientPool();
        // Made before the office, which links to them below.
        for (const float x : {3.0f, 5.0f}) chairs.push_back(&Chair({x, 0, -4}));
        Instantiate("Office", [this](GameObject& root) {
            auto& built = root.AddComponent<DoctorDiagnozeManager>();
            office = &built;
            built.m_LabelPosition = root.AddChild("Label point", {0, 2, 1});
            built.m_LabelAIPosition = root.AddChild("Doctor's label point", {0, 2, -1});
            built.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
            built.m_NeedChairLabel = root.AddChild("Need chair").AddComponent<Label>();
            built.m_PacientDiagnozeZone = desk;
            // The office gets just the couch's spot. The couch is not in the chair lists, so
            // simple cases are not offered it there.
            built.m_WithHardDeseasesPacientZone = couch.m_AiPatientActivitie;
            for (const float x : {-3.0f, -5.0f, -7.0f}) {
                built.m_WaitingPositions.emplace_back(Spot(Waiting_At_Patient_Room_Chair, {x, 0, 3}));
            }
            // Both lists are filled in one pass, so an index means the same chair in each. The
            // third test relies on chairs[0] being the first one offered.
            for (PacientTreatment* chair : chairs) {
                built.m_WaitingMedicinePositions.emplace_back(*chair->m_AiPatientActivitie);
                built.m_PacientTreamentList.emplace_back(*chair);
            }
            built.m_ClientSpawnPosition = root.AddChild("Door", {8, 0, 8});
            built.m_ClientSpawnTime = kSpawnSeconds;
            auto& table = root.AddComponent<Recept>();
            table.m_PacientTreatmentRecept = {{{{MedicineType::Pill, 1}}}};
            built.m_Recep = table;
        });
        GameObject& state = GameObject::Create("Game state");
        // Switched off before the manager is added, so it does not run until Open has set the
        // number of purchases.
        state.SetActive(false);
        game = state.AddComponent<GameManager>();
        medicines.m_MedicinePickUpPosition = {MedicineType::Pill};
    }

    /// Opens the floor as a load does, with that many purchases already made.
    void Open(int purchases) {
        // The count is written before the object is switched on, so the manager finds it in place
        // when it starts.
        game->m_HowMuchObjectUnlocked = purchases;
        game->gameObject().SetActive(true);
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    AiPatientController* AtDesk() const { return desk.occupant(); }
    bool Listed(const AiPatientController& patient) const {
        // Compares addresses, so it finds this very patient and not another with the same disease.
        return std::ranges::any_of(
            office->waiting(), [&](const PacientList& visit) { return visit.m_AiPatientController.get() == &patient; });
    }
    /// Serves the patient at the desk once it has sat down.
    AiPatientController& Serve() {
        // Waits at most 1200 frames, about 20 seconds, one step at a time. The throw then ends the
        // test at once, where the code below would otherwise dereference an empty desk.
        for (int frame = 0; frame < 1200 && !office->IsPacientReadyForDiagnoze(); ++frame) Play(kFrame);
        if (!office->IsPacientReadyForDiagnoze()) throw std::runtime_error("nobody sits down at the desk");
        // Taken before the service, since the patient may leave the desk when it ends.
        AiPatientController& served = *AtDesk();
        // No frame is stepped between these calls, so the service takes no engine time. The limit
        // allows 200 * 0.05 = 10 seconds of work and keeps the loop from running for ever.
        for (int frame = 0; frame < 200 && office->IsPacientReadyForDiagnoze(); ++frame) {
            office->ClientService(0.05f);
        }
        return served;
    }

    // Members are initialised in the order they are declared, and desk and couch below create
    // scene objects in their initialisers, before the constructor's body runs. Keep the engine
    // first.
    Engine engine;
    AiPatientActivitie& desk = Spot(DoctorDiagnozeZone, {0, 0, 0});
    PacientTreatment& couch = Chair({-4, 0, -4});
    std::vector<PacientTreatment*> chairs;
    DoctorDiagnozeManager* office = nullptr;
    MedicineManager& medicines = *MedicineManager::Instance();
    Ref<GameManager> game;
};

TEST_F(DoctorOfficeTest, AfterARestartTheOfficeWaitsForItsDiseasesToComeBack) {
    Open(7);
    Play(2);
    EXPECT_EQ(AtDesk(), nullptr);

    // The purchases are unchanged, so the patient that follows can only be due to the disease.
    medicines.AddSimpleDeseaseToList(MedicineType::Pill);
    Play(0.1);
    ASSERT_NE(AtDesk(), nullptr);
    EXPECT_EQ(AtDesk()->ReturnMedicineType(), MedicineType::Pill);
    // The door is about 11 from the desk, so after a tenth of a second a walking patient is still
    // far off. The first patient of all, in the next test, is placed at the desk instead.
    EXPECT_GT(Distance(AtDesk()->transform().position(), desk.transform().position()), 1) << "walks in from the door";
}

TEST_F(DoctorOfficeTest, TheFirstPatientComesWithTheFifthPurchaseStraightToTheDesk) {
    // Known from the start, so the number of purchases is the one thing that holds the patient
    // back.
    medicines.AddSimpleDeseaseToList(MedicineType::Pill);
    Open(4);
    Play(2);
    EXPECT_EQ(AtDesk(), nullptr);

    game->m_HowMuchObjectUnlocked = 5;
    Play(0.1);
    ASSERT_NE(AtDesk(), nullptr);
    EXPECT_LT(Distance(AtDesk()->transform().position(), desk.transform().position()), 0.01f);
    EXPECT_EQ(AtDesk()->ReturnDeseasesType(), DeseasesType::Simple);
}

TEST_F(DoctorOfficeTest, AVisitServedBeforeTheSixthPurchaseLeavesTheQueueWhenHealed) {
    medicines.AddSimpleDeseaseToList(MedicineType::Pill);
    Open(5);
    AiPatientController& first = Serve();
    EXPECT_TRUE(first.IsReceptActivated());
    EXPECT_TRUE(Listed(first)) << "until the fifth purchase is followed, a visit holds its place until healed";

    // Leaves time to walk from the desk to the chair and sit down, which is what opens the
    // treatment.
    Play(8);
    ASSERT_TRUE(chairs[0]->IsObjectActivate()) << "the chair takes over once the patient sits";
    // Raised before the healing, so the visit begins under the rule for five purchases and ends
    // under the one for six. The event is raised by hand, so no medicine has to be delivered.
    game->m_HowMuchObjectUnlocked = 6;
    chairs[0]->m_HealthyPacient.Raise(first);
    EXPECT_FALSE(Listed(first));

    // Six spawn intervals, enough for the queue to reach the number of waiting chairs.
    Play(3);
    EXPECT_EQ(office->waiting().size(), 3u) << "the queue of six purchases fills up";
}

TEST_F(DoctorOfficeTest, AHardCaseTakesTheCouchThenWaitsAtTheDeskForABed) {
    GameObject& ward = GameObject::Create("Ward");
    auto& beds = ward.AddComponent<PatientBedManager>();
    AiPatientActivitie& lying = Spot(Patient_Room_, {6, 0, 4});
    Instantiate("Free bed", [&](GameObject& root) {
        auto& bed = root.AddComponent<EmptyBed>();
        bed.m_AiPatientActivitie = lying;
        bed.m_AiMovePosition = root.AddChild("Crew point");
        bed.m_Recept = root.AddComponent<Recept>();
        bed.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
        beds.m_EmptyBedList.emplace_back(bed);
    });
    EmptyBed& bed = *beds.m_EmptyBedList.front();
    // Looks the label up again on each call, so it shows the state at that moment.
    const auto needBedShown = [this] {
        return office->GetReturnLabel()->GetComponent<DiagnozeRoomLabel>()->m_NeedBed->activeSelf();
    };

    medicines.AddSimpleDeseaseToList(MedicineType::Pill);
    Open(6);
    // Clears the first, simple patient from the desk, so the next two can be turned into hard
    // cases.
    Serve();
    std::vector<AiPatientController*> hard;
    for (int patient = 0; patient < 2; ++patient) {
        Play(0.5);
        ASSERT_NE(AtDesk(), nullptr);
        hard.push_back(AtDesk());
        // The office knows a simple disease only, so the hard case is set on the patient directly,
        // before it is served.
        hard.back()->OnDeseaseActivateCharacter(MedicineType::Syrup, DeseasesType::Hard);
        Serve();
        Play(0.5);
    }
    // The first hard case takes the couch, which leaves the second with nowhere to go: it stays at
    // the desk and the label asks for a bed.
    EXPECT_EQ(hard[0]->ReturnPacientActivitie(), couch.m_AiPatientActivitie.get())
        << "the only bed is kept for emergencies";
    EXPECT_EQ(AtDesk(), hard[1]);
    EXPECT_TRUE(needBedShown());

    bed.ActivateEmptyBed();  // cleaned, and so offered to the office
    Play(0.5);
    // The waiting patient moves on without being served again, and the label clears with it.
    EXPECT_EQ(hard[1]->ReturnPacientActivitie(), &lying);
    EXPECT_FALSE(bed.gameObject().activeSelf());
    EXPECT_FALSE(needBedShown());
}

}  // namespace
}  // namespace velmora
