#include <gtest/gtest.h>

#include "patients/Hospital.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

using namespace hospital;
using enum MedicineType;

/// One treatment chair with a patient seated in it and a prescription of two pills.
class TreatmentChairTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    TreatmentChairTest() {
        BuildFloor();
        BuildPatientPool();
        patient = &AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        patient->gameObject().SetActive(true);
        Seat();
        chair.m_PatientHealed.Subscribe(chair, [this] { ++reported; });
        chair.ActivatePacientTreatment();
    }

    /// As the room leaves the patient: in the chair, with a prescription.
    void Seat() {
        chair.m_AiPatientActivitie->EnvironmentUsingStarts(*patient);
        patient->SetInteractiveObject(*chair.m_AiPatientActivitie, false);
        patient->SetRecept({{{Pill, 2}}});
    }

    /// Counts the item and sends it on its way, as a carrier does.
    void HandOver() {
        GameObject& object = GameObject::Create("Pill");
        object.SetPosition({0, 1, 3});
        Medicine& item = object.AddComponent<Medicine>();
        item.m_MedicineType = Pill;
        chair.IncreaseMedineGivedCount(Pill);
        chair.GiveMedicineToPacient(item);
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
    PacientTreatment& chair = Chair({0, 0, 0});
    AiPatientController* patient = nullptr;
    int reported = 0;
};

TEST_F(TreatmentChairTest, TwoItemsLandingTogetherHealOnceAndThePatientGetsUpHalfASecondLater) {
    for (const bool notEmergency : {false, true}) {
        chair.m_NotEmergencyPatient = notEmergency;
        reported = 0;
        HandOver();
        HandOver();
        EXPECT_TRUE(chair.IsMedicineGiving());
        EXPECT_FALSE(chair.IsPatientHealthy());

        Play(0.55);
        EXPECT_TRUE(chair.IsPatientHealthy());
        EXPECT_FALSE(chair.IsMedicineGiving());
        EXPECT_TRUE(chair.IsObjectActivate()) << "the patient has not got up yet";

        Play(0.5);
        EXPECT_FALSE(chair.IsObjectActivate());
        EXPECT_FALSE(chair.m_AiPatientActivitie->IsUsed()) << "a chair is free at once";
        EXPECT_TRUE(patient->ReturnIsleavingGym());
        EXPECT_EQ(reported, notEmergency ? 0 : 1);

        // The next patient sits down in the same chair.
        Seat();
        chair.ActivatePacientTreatment();
        EXPECT_FALSE(chair.IsPatientHealthy());
    }
}

}  // namespace
}  // namespace velmora
