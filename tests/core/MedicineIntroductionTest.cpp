/*
 * Runs the introduction and list steps against recording listeners and checks which event a step
 * raises and how often. The fixture subscribes one listener to six static events, and each
 * subscription appends to a vector of its own, so a test can read both the order and the number of
 * raises. The first tests call the steps directly. The last one puts them between two pads on a
 * TestFloor and restarts it, to see them run from the floor's own walk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ProgressionFloor.h"
#include "core/progression/AddToListMedicine.h"
#include "core/progression/IntriduceNewMedicine.h"
#include "engine/core/Engine.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum MedicineType;
using Tag = ProgressionTags;

/// The invisible steps that tell the patient side what the floor can treat.
class MedicineIntroductionTest : public testing::Test {
protected:
    // The body runs after all members are built, so the listener and the vectors exist before the
    // first subscription. The events are static members, which is why a step created later needs
    // no link to this fixture.
    MedicineIntroductionTest() {
        IntriduceNewMedicine::m_IntriduceMedicine.Subscribe(listener,
                                                            [this](MedicineType kind) { introduced.push_back(kind); });
        IntriduceNewMedicine::m_IntriduceEmergencyMedicine.Subscribe(
            listener, [this](MedicineType kind) { emergencies.push_back(kind); });
        IntriduceNewMedicine::m_IntriduceNewPatientAction.Subscribe(
            listener, [this](MedicineType kind) { firstPatients.push_back(kind); });
        // The medicine manager's three lists, which accept repeats.
        AddToListMedicine::m_AddToListMedicinePickUp.Subscribe(listener,
                                                               [this](MedicineType kind) { unlocked.push_back(kind); });
        AddToListMedicine::m_AddToListDiagnozeAreaMedicinePickUp.Subscribe(
            listener, [this](MedicineType kind) { emergencyDiseases.push_back(kind); });
        AddToListMedicine::m_AddSimpleDeseaseToList.Subscribe(
            listener, [this](MedicineType kind) { simpleDiseases.push_back(kind); });
    }

    // With both flags left false the medicine goes to the plain pick-up list. The flags are
    // independent here, so a test can set both and see which one the step obeys.
    static AddToListMedicine& NewListStep(MedicineType kind, bool simple = false, bool emergency = false) {
        auto& step = GameObject::Create("AddToList").AddComponent<AddToListMedicine>();
        step.m_IntriduceMedicineType = kind;
        step.m_SimpleMedicine = simple;
        step.m_EmergencyMedicine = emergency;
        return step;
    }

    // Takes the same shape as NewListStep, but the third flag asks for a first patient, and the
    // emergency flag may be set along with it.
    static IntriduceNewMedicine& NewIntroduction(MedicineType kind, bool emergency = false, bool patient = false) {
        auto& step = GameObject::Create("Introduce").AddComponent<IntriduceNewMedicine>();
        step.m_IntriduceMedicineType = kind;
        step.m_IsEmergencyMedicine = emergency;
        step.m_IntriduceNewPatient = patient;
        return step;
    }

    // Declared first, so it is built before the listener and destroyed after it.
    Engine engine;
    Object listener;
    std::vector<MedicineType> introduced, emergencies, firstPatients;
    std::vector<MedicineType> unlocked, emergencyDiseases, simpleDiseases;
};

TEST_F(MedicineIntroductionTest, AListStepAddsItsMedicineOnceHoweverOftenItIsOffered) {
    AddToListMedicine& step = NewListStep(Syrup);
    EXPECT_FALSE(step.IsUnlcokedArea());
    // Four calls try to finish the same step: a purchase with either flag value, a plain unlock
    // and a debug unlock. The recording vector would take repeats, so the single Syrup shows that
    // the step itself holds back after the first call.
    step.ActivatePurchare(0, false);
    step.ActivatePurchare(0, true);
    step.UnlockObject();
    step.DebugUnlockObject();
    EXPECT_THAT(unlocked, ElementsAre(Syrup));
    EXPECT_TRUE(step.IsUnlcokedArea());
    EXPECT_TRUE(step.IsPurchareObjectActive());
    EXPECT_EQ(step.ReturnMoney(), 0);
    EXPECT_EQ(step.ReturnActivationDelayTime(), 0);
}

TEST_F(MedicineIntroductionTest, AListStepChoosesOneListAndSimpleDiseasesComeFirst) {
    // Pill has both flags set and lands in the simple list alone, so the simple flag is tested
    // before the emergency one. Nothing reaches the plain list as soon as either flag is set.
    NewListStep(Pill, true, true).ActivatePurchare(0, false);
    NewListStep(SpecBandage, false, true).ActivatePurchare(0, false);
    NewListStep(Bandage, true, false).UnlockObject();
    EXPECT_THAT(simpleDiseases, ElementsAre(Pill, Bandage));
    EXPECT_THAT(emergencyDiseases, ElementsAre(SpecBandage));
    EXPECT_THAT(unlocked, IsEmpty());
}

TEST_F(MedicineIntroductionTest, AnIntroductionAsksOnceForOneKindOfPatient) {
    IntriduceNewMedicine& plain = NewIntroduction(Syrup);
    plain.ActivatePurchare(0, false);
    plain.UnlockObject();
    NewIntroduction(ElectricShock, true).UnlockObject();
    // The patient flag outranks the emergency flag: SpecBandage sets both and appears under
    // firstPatients, while ElectricShock, with the emergency flag alone, appears under
    // emergencies.
    NewIntroduction(SpecBandage, true, true).DebugUnlockObject();
    EXPECT_THAT(introduced, ElementsAre(Syrup));
    EXPECT_THAT(emergencies, ElementsAre(ElectricShock));
    EXPECT_THAT(firstPatients, ElementsAre(SpecBandage));
    EXPECT_TRUE(plain.IsUnlcokedArea());
}

TEST_F(MedicineIntroductionTest, EveryStartReplaysTheStepsIntoFreshLists) {
    const auto introduce = [](GameObject& object) {
        object.AddComponent<IntriduceNewMedicine>().m_IntriduceMedicineType = Syrup;
    };
    const auto addToList = [](GameObject& object) {
        object.AddComponent<AddToListMedicine>().m_IntriduceMedicineType = Syrup;
    };
    // The index list names the rows that must be done first. Both steps wait for row 0, and row 3
    // waits for rows 1 and 2.
    Row introduction = Free(Tag::MedicineIntriduce, {0});
    introduction.make = introduce;
    Row listing = Free(Tag::MedicineAddToList, {0});
    listing.make = addToList;
    // The syrup machine's pad, its medicine's two steps, and a pad that needs them both.
    TestFloor floor({{.rows = {{}, introduction, listing, {.needs = {1, 2}}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    // Starting the floor offers the first pad and nothing else; the steps behind it have not run
    // yet.
    EXPECT_THAT(unlocked, IsEmpty());
    EXPECT_THAT(floor.Offered(), ElementsAre(0));

    // Done on their offer, they free the pad after them in the same walk.
    floor.step(0).Buy();
    EXPECT_THAT(introduced, ElementsAre(Syrup));
    EXPECT_THAT(unlocked, ElementsAre(Syrup));
    // The pad is offered at 100 with false when a purchase frees it, and with true when the
    // restarted floor offers it again.
    EXPECT_THAT(floor.step(3).offers, ElementsAre(Pair(100, false)));

    // The lists are made anew with the floor: the replay fills them again, and asks again for the patient.
    floor.Restart();
    // The vectors belong to the fixture and outlive the restart, so they hold one Syrup from the
    // purchase and one from the replay.
    EXPECT_THAT(introduced, ElementsAre(Syrup, Syrup));
    EXPECT_THAT(unlocked, ElementsAre(Syrup, Syrup));
    EXPECT_THAT(floor.step(3).offers, ElementsAre(Pair(100, true)));
}

}  // namespace
}  // namespace velmora
