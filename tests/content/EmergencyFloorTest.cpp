#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/ambulance/AmbulanceCarManager.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneDoctorManager.h"
#include "staff/medical/AIEmergencyDoctorController.h"
#include "support/TempFolder.h"

namespace velmora::content {
namespace {

constexpr double kFrame = 1.0 / 60;
/// Longer than a car's whole route and the wait at the bay.
constexpr double kPatience = 90;

/// The ground floor with its orange first-aid bay bought and the purple one not, and the ambulance fleet.
class EmergencyFloorTest : public testing::Test {
protected:
    EmergencyFloorTest() {
        Store().Open(folder.path());
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
        RegisterScenes();
    }

    void Load() {
        Scenes::LoadNow("1_Floor");
        engine.Step(kFrame);
        for (DiagnozeEmptyArea* slot : FindAllObjects<DiagnozeEmptyArea>()) {
            if (slot->m_MedicalStretcherType == MedicalStretcherType::Orange)
                orange = slot;
            else
                purple = slot;
        }
        // What the orange bay's pad does when it is bought.
        orange->gameObject().parent()->SetActive(true);
        fleet = FindAllObjects<AmbulanceCarManager>().at(0);
    }

    /// The next stretcher that an ambulance sets down and offers, or none within the time.
    MedicalStretcherController* NextArrival() {
        for (double waited = 0; waited < kPatience; waited += kFrame) {
            engine.Step(kFrame);
            for (MedicalStretcherController* stretcher : FindObjects<MedicalStretcherController>()) {
                if (stretcher->m_PickUpSprite->activeSelf()) return stretcher;
            }
            EXPECT_TRUE(purple->ReturnIsEmptyZone() || !purple->IsVacant()) << "an unbought bay is never promised";
        }
        return nullptr;
    }

    /// First aid by hand, then on to a bed: the bay is freed and the emptied stretcher goes back to its pool.
    void TreatAndTakeAway(MedicalStretcherController& stretcher) {
        orange->ActivateDiagnozeZone(*stretcher.GetComponent<AiPatientActivitie>());
        stretcher.ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum::Patient_Room_);
        stretcher.m_HealthStage->LeaveArea();
        stretcher.ResetMedicalStretcher();
        while (stretcher.gameObject().activeSelf()) engine.Step(kFrame);
    }

    TempFolder folder;
    Engine engine;
    Ref<DiagnozeEmptyArea> orange;
    Ref<DiagnozeEmptyArea> purple;
    Ref<AmbulanceCarManager> fleet;
};

TEST_F(EmergencyFloorTest, AmbulancesKeepComingToTheOneBoughtBayAndReuseTheirStretchersAfreshAfterARestartToo) {
    for (const bool restarted : {false, true}) {
        Load();
        if (restarted) {
            fleet->ActivateInGameStart();
        } else {
            fleet->Upgrade();
        }
        for (int patient = 0; patient < 3; ++patient) {
            MedicalStretcherController* stretcher = NextArrival();
            ASSERT_NE(stretcher, nullptr) << "patient " << patient << (restarted ? " after a restart" : "");
            EXPECT_FALSE(stretcher->m_HealthStage->IsHealthy()) << "a patient from the pool needs first aid again";
            EXPECT_FALSE(orange->ReturnIsEmptyZone()) << "the bay is promised to the arriving patient";
            TreatAndTakeAway(*stretcher);
        }
    }
}

TEST_F(EmergencyFloorTest, TheFirstAidRegistryHoldsTheBinTheEmergencyDoctorsUse) {
    Load();
    engine.Step(kFrame);
    const Trash* bin = FindAllObjects<DiagnozeZoneDoctorManager>().at(0)->ReturnTrashBox();
    ASSERT_NE(bin, nullptr);
    const std::vector<AIEmergencyDoctorController*> doctors = FindAllObjects<AIEmergencyDoctorController>();
    ASSERT_FALSE(doctors.empty());
    for (const AIEmergencyDoctorController* doctor : doctors) EXPECT_EQ(doctor->m_TrashBox.get(), bin);
}

}  // namespace
}  // namespace velmora::content
