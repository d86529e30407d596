/*
 * Checks which free bed a ward hands out, to a stretcher and to the diagnosis office. Bed pairs a
 * patient spot with a marker object and adds it to the ward's list by hand. Both queries reserve
 * the bed they return, so asking again gives the next one or null.
 */
#include <gtest/gtest.h>

#include "patients/Hospital.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/Recept.h"

namespace velmora {
namespace {

using namespace hospital;

class WardBedTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    WardBedTest() { BuildFloor(); }

    EmptyBed& Bed(const Vec3& at, bool keptForEmergencies = false) {
        AiPatientActivitie& spot = Spot(ActivitiesObjectEnum::Patient_Room_, at);
        // The marker is an object of its own at the same place as the spot, so it can be switched
        // off while the spot stays in use.
        GameObject& marker = GameObject::Create("Free bed");
        marker.SetPosition(at);
        auto& bed = marker.AddComponent<EmptyBed>();
        bed.m_AiPatientActivitie = spot;
        bed.m_AiMovePosition = marker.AddChild("Crew point", {1, 0, 0});
        bed.m_Recept = marker.AddComponent<Recept>();
        bed.m_RugPlane = marker.AddChild("Pad").AddComponent<RugPlane>();
        bed.m_IsFreeBed = keptForEmergencies;
        // Beds enter the list in the order they are created, and that order settles ties.
        ward.m_EmptyBedList.emplace_back(bed);
        return bed;
    }

    Engine engine;
    PatientBedManager& ward = GameObject::Create("Ward").AddComponent<PatientBedManager>();
};

TEST_F(WardBedTest, AStretcherGetsTheFreeBedNearestTheBottomOfTheScreenAndTheEarlierOnATie) {
    // A lower z is nearer the bottom of the screen, so the beds at z = 1 come before the one at z
    // = 5. The two at z = 1 tie, and the one added first wins.
    EmptyBed& back = Bed({0, 0, 5});
    EmptyBed& front = Bed({4, 0, 1});
    EmptyBed& twin = Bed({8, 0, 1});
    engine.Step(kFrame);

    EXPECT_EQ(ward.ReturnEmptyBed(), &front);
    EXPECT_EQ(ward.ReturnEmptyBed(), &twin) << "the first is reserved now";
    auto& patient = *Instantiate("Patient", BuildPatient).GetComponent<AiPatientController>();
    // This bed was never reserved, so only the occupant of its spot can rule it out.
    back.m_AiPatientActivitie->EnvironmentUsingStarts(patient);
    EXPECT_EQ(ward.ReturnEmptyBed(), nullptr) << "the last is occupied";
}

TEST_F(WardBedTest, TheOfficeGetsABedKeptForEmergenciesOnlyOnceItHasBeenCleaned) {
    EmptyBed& kept = Bed({0, 0, 0}, true);
    engine.Step(kFrame);
    EXPECT_EQ(ward.ReturnEmptyBedDiagnoze(), nullptr);

    // Switching the marker off and then calling ActivateEmptyBed plays through one use of the bed.
    // After that the office may have it, although it is still marked as kept for emergencies.
    kept.gameObject().SetActive(false);  // a stretcher patient lay there; then it was cleaned
    kept.ActivateEmptyBed();
    EXPECT_EQ(ward.ReturnEmptyBedDiagnoze(), &kept);
    EXPECT_EQ(ward.ReturnEmptyBedDiagnoze(), nullptr) << "reserved now";
}

}  // namespace
}  // namespace velmora
