/*
 * Pushes stretchers with emergency patients to ward beds and to a first-aid bay, and checks the
 * hint the player sees and where the patient ends up. PushedTo sets the scene: it takes a
 * stretcher from the spawner, puts a new patient on it and hands it to the player. The tests then
 * move the stretcher by setting its position and run physics steps, so that beds and bays notice
 * it come and go. Stretchers return to a pool and beds are used again, so what one round leaves
 * behind matters to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "content/emergency/Emergency.h"
#include "engine/ui/Text.h"
#include "patients/PatientTags.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/FindDiagnozeZone.h"
#include "production/player/PlayerHints.h"
#include "staff/Emergency.h"

namespace velmora {
namespace {

using namespace emergency;
using enum ActivitiesObjectEnum;

/// Two ward beds, the floor's own stretchers, and the player's hint bubble; the player pushes one stretcher.
class StretcherAtBedTest : public testing::Test {
protected:
    StretcherAtBedTest() {
        Instantiate("Hints", [this](GameObject& root) {
            hints = root.AddComponent<PlayerHints>();
            hints->m_Text = root.AddComponent<ui::Text>();
        });
        floor.Place("Managers", "", {0, 0, -14}, 0, content::EmergencyManagers("Emergency"));
        floor.Place("Bed1", "Ward", {-6, 0, 2}, 0, Bed());
        floor.Place("Bed2", "Ward", {6, 0, 2}, 0, Bed());
        floor.Place("Bay", "Emergency", {0, 0, 10}, 0,
                    content::FirstAidArea(MedicalStretcherType::Orange, {MedicineType::Andrenaline}));
        floor.FinishWiring();
        // The bay is switched on by hand, since nothing is bought in these tests.
        floor.site("Bay").body.SetActive(true);
        for (const char* id : {"Bed1", "Bed2"}) {
            GameObject& free = BedOf(id).gameObject();
            free.SetTag(tags::kEmptyBed);
            free.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, Vec3{0, 1, 0});
        }
        // A short run lets the newly built objects start before a test touches them.
        Play(0.1);
    }

    EmptyBed& BedOf(const char* id) { return floor.Get<EmptyBed>(id); }
    /// A stretcher from the pool with a new emergency patient, pushed by the player to the foot of the bed.
    MedicalStretcherController& PushedTo(EmptyBed& bed) { return PushedTo(bed.transform().position()); }
    MedicalStretcherController& PushedTo(const Vec3& at) {
        AiPatientActivitie& spot =
            floor.Get<AiMedicalStretcherSpawner>().SpawnMedicalStretcher(MedicalStretcherType::Orange);
        // The position is set before the stretcher is switched on, so that it appears at the given
        // place and not wherever it was last left.
        spot.transform().SetPosition(at);
        spot.gameObject().SetActive(true);
        auto& patient = *Instantiate("Patient", hospital::BuildPatient).GetComponent<AiPatientController>();
        // The medicine is the one the bay was built for, just as the stretcher's colour is.
        patient.OnDeseaseActivateCharacter(MedicineType::Andrenaline, DeseasesType::Hard);
        spot.EnvironmentUsingStarts(patient);
        patient.SetInterenctiveEmergencyPatient(spot, false);
        auto& stretcher = *spot.GetComponent<MedicalStretcherController>();
        stretcher.ActivateMedicalController(player);
        return stretcher;
    }
    // A hidden bubble reads as empty, so text left in it from an earlier hint does not count.
    std::string Hint() const { return hints->gameObject().activeSelf() ? hints->m_Text->text() : ""; }
    void Play(double seconds) {
        // Time advances in whole physics steps, because the tests depend on stretchers being
        // noticed at beds and bays.
        for (double time = 0; time < seconds; time += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
    }

    // Members are constructed in this order, so the engine is there before the floor and the
    // objects below it, and all of them before the constructor's body.
    Engine engine;
    content::Floor floor{Ground(), 1};
    Ref<PlayerHints> hints;
    Transform& player = GameObject::Create("Player");
    PatientBedManager& ward = GameObject::Create("Ward").AddComponent<PatientBedManager>();
};

TEST_F(StretcherAtBedTest, AnyBedSaysWhyThePatientCannotGoInAndNoneTakesHimUntilItMay) {
    // One row of the table. The function puts the bed into its state, an empty firstAidFor means
    // that the patient has had no first aid, and an empty hint means that the bubble stays hidden.
    struct Case {
        const char* what;
        std::function<void(EmptyBed&)> bed;
        std::optional<ActivitiesObjectEnum> firstAidFor;
        const char* hint;
    };
    const auto taken = [](EmptyBed& bed) {
        auto& lying = *Instantiate("Other patient", hospital::BuildPatient).GetComponent<AiPatientController>();
        bed.m_AiPatientActivitie->EnvironmentUsingStarts(lying);
    };
    const auto refusing = [](EmptyBed& bed) { bed.CanPlayerUseBed(false); };
    const auto free = [](EmptyBed&) {};
    // The rows show which reason wins. Without first aid the hint is the same whatever state the
    // bed is in. After it, a bed of the wrong kind says so even while it refuses, and a bed of the
    // right kind that refuses says nothing.
    const Case cases[] = {
        {"a free bed, before first aid", free, {}, "NEED FIRST AID"},
        {"a bed being taken, before first aid", taken, {}, "NEED FIRST AID"},
        {"a bed kept for another, before first aid", refusing, {}, "NEED FIRST AID"},
        {"a free bed of another kind", free, AfterLegOperationBed, "WRONG BED"},
        {"a bed kept for another, of another kind", refusing, AfterLegOperationBed, "WRONG BED"},
        {"a bed kept for another, of the right kind", refusing, Patient_Room_, ""},
    };
    for (const Case& c : cases) {
        EmptyBed& bed = BedOf("Bed1");
        c.bed(bed);
        MedicalStretcherController& stretcher = PushedTo(bed);
        // Noted now, to prove afterwards that the same patient is still on the stretcher.
        AiPatientController* patient = PatientOn(stretcher);
        if (c.firstAidFor) stretcher.ActivatePickUpPositionAfterDiagnoze(*c.firstAidFor);
        // A bed takes its patient after about a second, as the next test shows, so two seconds are
        // enough to notice one who was wrongly moved in.
        Play(2);
        EXPECT_EQ(Hint(), c.hint) << c.what;
        EXPECT_EQ(PatientOn(stretcher), patient) << c.what << ": the patient stays on the stretcher";

        // This place is well away from both beds, so the stretcher has left the bed it stood at.
        stretcher.transform().SetPosition({0, 0, -6});
        Play(0.5);
        EXPECT_EQ(Hint(), "") << c.what << ": the hint goes once the stretcher leaves the bed";
        // All rows use the same bed and may get the same stretcher, so both are put back as they
        // were. The stretcher is let go, its pick-up closed, its place emptied and the object
        // switched off; then the bed is emptied and opened to the player again.
        stretcher.DisableMedicalController();
        stretcher.DisablePickUpPosition();
        stretcher.m_AiPatientReceiverPickup->ReturnAiPatientActivitie().EnvironmentUsingFinish();
        stretcher.gameObject().SetActive(false);
        bed.m_AiPatientActivitie->EnvironmentUsingFinish();
        bed.CanPlayerUseBed(true);
    }
}

TEST_F(StretcherAtBedTest, AStretcherBackFromThePoolNeedsFirstAidAgainAtTheNextBed) {
    MedicalStretcherController& first = PushedTo(BedOf("Bed1"));
    AiPatientController* patient = PatientOn(first);
    // This is the kind of bed that the table above treats as the right one, so the patient may go
    // in.
    first.ActivatePickUpPositionAfterDiagnoze(Patient_Room_);
    Play(1.5);
    EXPECT_EQ(BedOf("Bed1").m_AiPatientActivitie->occupant(), patient) << "moved in after a second";
    Play(2);
    ASSERT_FALSE(first.gameObject().activeSelf()) << "the emptied stretcher is back in its pool";

    MedicalStretcherController& again = PushedTo(BedOf("Bed2"));
    // Getting the same object back is the point: the first aid given in its first round must not
    // count for the new patient.
    EXPECT_EQ(&again, &first);
    Play(2);
    EXPECT_EQ(Hint(), "NEED FIRST AID");
    EXPECT_NE(BedOf("Bed2").m_AiPatientActivitie->occupant(), PatientOn(again));
}

TEST_F(StretcherAtBedTest, ThePlayerParksOnEnteringABayAndMayTakeThePatientOffAndParkItAgain) {
    auto& bay = floor.Get<DiagnozeEmptyArea>("Bay");
    const Vec3 onBay = bay.m_MedicalStretcherMovePosition->position();
    // The start at z = 4 is short of the bay at z = 10, so that the move further down is an
    // arrival.
    MedicalStretcherController& stretcher = PushedTo(Vec3{0, 0, 4});
    Object listener;
    // The event is static, so it is not tied to one bay. The listener plays the player's part here
    // and lets go of the stretcher when the event is raised.
    FindDiagnozeZone::m_ActivateDoctorController.Subscribe(listener,
                                                           [&stretcher] { stretcher.DisableMedicalController(); });
    Play(0.2);
    stretcher.transform().SetPosition(onBay);
    Play(1.5);
    ASSERT_FALSE(bay.IsVacant()) << "parked on entering";
    ASSERT_FALSE(stretcher.IsPacientPick()) << "and let go";

    // Taken off again before first aid: the bay opens round it, which is no arrival.
    stretcher.ActivateMedicalController(player);
    Play(0.5);
    EXPECT_TRUE(bay.IsVacant());
    EXPECT_TRUE(stretcher.IsPacientPick()) << "the player keeps it";

    // Pushed out and back on, it is parked again.
    stretcher.transform().SetPosition({0, 0, 4});
    // Steps must run while the stretcher is outside; with both moves made in one go the bay would
    // not see it leave, and coming back would be no new arrival.
    Play(0.2);
    stretcher.transform().SetPosition(onBay);
    Play(0.2);
    EXPECT_FALSE(bay.IsVacant());
}

}  // namespace
}  // namespace velmora
