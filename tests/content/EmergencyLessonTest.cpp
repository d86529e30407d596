#include <gtest/gtest.h>

#include <algorithm>

#include "content/LoadedGroundFloor.h"
#include "engine/core/World.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PatientPools.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "presentation/tutorial/emergency/EmergencySubSteps.h"
#include "production/items/MedicinePooler.h"

namespace velmora::content {
namespace {

/// Runs one lesson of the emergency tutorial, as the tutorial's manager does.
class Teacher : public Component {
public:
    Routine Teach(TutorialSubStep& lesson) {
        co_await lesson.Run();
        done = true;
    }

    bool done = false;
};

/// The ground floor with two orange first-aid bays bought: the lesson's and another. Ambulances are left out: the
/// test brings the stretchers, two at a time, one of them the lesson's.
class EmergencyLessonTest : public LoadedGroundFloor {
protected:
    EmergencyLessonTest() {
        player = GameObject::Create("Pusher");
        teacher = GameObject::Create("Teacher").AddComponent<Teacher>();
        lessonBay = Ref(Lesson<TutorialArrowEmergencyPick>().m_DiagnozeEmptyArea.get());
        for (DiagnozeEmptyArea* slot : FindAllObjects<DiagnozeEmptyArea>()) {
            if (slot->m_MedicalStretcherType != MedicalStretcherType::Orange) continue;
            if (slot != lessonBay.get()) otherBay = slot;
            // What a bay's pad does when it is bought.
            slot->gameObject().parent()->SetActive(true);
        }
    }

    template <class T>
    static T& Lesson() {
        return *FindAllObjects<T>().at(0);
    }
    bool Run(TutorialSubStep& lesson) {
        teacher->done = false;
        teacher->StartRoutine(teacher->Teach(lesson));
        Play(0.5);
        return !teacher->done;
    }
    /// A stretcher from the floor's pool, with its patient, offered as an ambulance leaves it.
    static MedicalStretcherController& Arrival(const Vec3& at) {
        AiPatientActivitie& spot =
            Ref(FindObject<AiMedicalStretcherSpawner>())->SpawnMedicalStretcher(MedicalStretcherType::Orange);
        spot.transform().SetPosition(at);
        spot.gameObject().SetActive(true);
        AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        patient.OnDeseaseActivateCharacter(MedicineType::Andrenaline, DeseasesType::Hard);
        spot.EnvironmentUsingStarts(patient);
        patient.SetInterenctiveEmergencyPatient(spot, false);
        auto& stretcher = *spot.GetComponent<MedicalStretcherController>();
        stretcher.ActivatePickUpPosition();
        return stretcher;
    }
    /// Parks the stretcher on the bay and hands its first aid over there.
    void Treat(MedicalStretcherController& stretcher, DiagnozeEmptyArea& bay) {
        stretcher.DisableMedicalController();
        bay.ActivateDiagnozeZone(*stretcher.GetComponent<AiPatientActivitie>());
        Play(1.5);
        Medicine& adrenaline = *Ref(FindObject<MedicinePooler>())->ReturnMedicine(MedicineType::Andrenaline);
        adrenaline.gameObject().SetActive(true);
        bay.m_DiagnozeArea->TreatPatient(adrenaline);
        Play(4);
    }
    Ref<DiagnozeEmptyArea> lessonBay;
    Ref<DiagnozeEmptyArea> otherBay;
    Ref<Transform> player;
    Ref<Teacher> teacher;
};

TEST_F(EmergencyLessonTest, EachLessonWaitsForItsOwnStretcherAndBayWhateverTheOthersDo) {
    ASSERT_TRUE(lessonBay && otherBay);
    MedicalStretcherController& taught = Arrival({20, 0, -6});
    ASSERT_TRUE(Run(Lesson<TutorialArrowEmergencyPick>()));
    MedicalStretcherController& other = Arrival({18, 0, -6});
    other.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_FALSE(teacher->done) << "taking another stretcher is not taking the one the lesson shows";
    taught.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_TRUE(teacher->done);

    // The other patient is treated at the other bay first, and taken on.
    taught.DisableMedicalController();
    ASSERT_TRUE(Run(Lesson<TutorialArrowPickPatientArrow>()));
    Treat(other, *otherBay);
    other.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_FALSE(teacher->done) << "first aid at another bay is not the lesson's";
    other.DisableMedicalController();

    Treat(taught, *lessonBay);
    EXPECT_FALSE(teacher->done) << "the patient treated, the lesson waits for the stretcher to be taken again";
    taught.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_TRUE(teacher->done);

    // The way to a bed is shown only for the lesson's patient.
    taught.DisableMedicalController();
    auto& toBed = Lesson<TutorialArrowEmergencyPatientRoom>();
    ASSERT_FALSE(toBed.m_ArrowCheckBeds.empty());
    for (const auto& entry : toBed.m_ArrowCheckBeds) {
        for (GameObject* up = &entry.m_EmptyBed->gameObject(); up; up = up->parent()) up->SetActive(true);
    }
    ASSERT_TRUE(Run(toBed));
    const auto arrowShown = [&toBed] {
        return std::ranges::any_of(toBed.m_ArrowCheckBeds,
                                   [](const auto& entry) { return entry.m_ArrowObject->activeSelf(); });
    };
    other.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_FALSE(arrowShown()) << "pushing another patient";
    other.DisableMedicalController();
    taught.ActivateMedicalController(*player);
    Play(0.5);
    EXPECT_TRUE(arrowShown());
    taught.DisableMedicalController();
    Play(0.5);
    EXPECT_TRUE(teacher->done);
}

TEST_F(EmergencyLessonTest, EveryBoughtBedServesTheOfficeAndTheLessonHoldsBackOnlyItsOwn) {
    auto& toBed = Lesson<TutorialArrowEmergencyPatientRoom>();
    std::vector<EmptyBed*> beds;
    for (const auto& entry : toBed.m_ArrowCheckBeds) {
        for (GameObject* up = &entry.m_EmptyBed->gameObject(); up; up = up->parent()) up->SetActive(true);
        beds.push_back(&*entry.m_EmptyBed);
    }
    ASSERT_GE(beds.size(), 3U);
    Play(0.1);
    PatientBedManager& ward = *FindObject<PatientBedManager>();
    // The office has sent a hard case to a bed before the lesson looks for one.
    EmptyBed* sent = ward.ReturnEmptyBedDiagnoze();
    ASSERT_NE(sent, nullptr);

    ASSERT_TRUE(Run(toBed));
    std::vector<EmptyBed*> held;
    for (EmptyBed* bed : beds) {
        if (bed->m_IsFreeBed) held.push_back(bed);
    }
    ASSERT_EQ(held.size(), 1U) << "the lesson holds back one bed";
    EXPECT_NE(held.front(), sent) << "a bed promised to the office is not the lesson's";

    // Every other bed takes an office patient at once, without waiting to be cleaned first.
    std::vector<EmptyBed*> taken{sent};
    while (EmptyBed* bed = ward.ReturnEmptyBedDiagnoze()) taken.push_back(bed);
    EXPECT_EQ(taken.size(), beds.size() - 1);
    EXPECT_EQ(std::ranges::count(taken, held.front()), 0);
}

}  // namespace
}  // namespace velmora::content
