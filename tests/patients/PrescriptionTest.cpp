/*
 * Checks prescriptions from choice to card: which disease and medicine are picked, which patient's
 * card is shown, and how a card counts down. The card tests use a stub that records only whether
 * it is shown, and step frames so that the manager on the player can choose again. The choice
 * tests set the stock, the purchases and the prescription table directly and need no frames. The
 * last test uses a fully built patient and its real label.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "patients/Hospital.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/PatientReceptManager.h"
#include "patients/prescriptions/Recept.h"

namespace velmora {
namespace {

using enum MedicineType;

class PrescriptionTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    /// A card over a patient, which says only whether it is shown.
    struct Card : Component, IShowUI {
        // The first two flags are the answers given to the manager, and the third records its last
        // order. Eligible says whether the card counts at all, while allowed says whether it may
        // be shown at the moment.
        bool eligible = true, allowed = true, shown = false;
        void DisableLabel() override { shown = false; }
        void ActivateLabel() override { shown = true; }
        bool IsLabelActivate() const override { return eligible; }
        bool CanShowReceptLabel() const override { return allowed; }
        Transform& ReturnTransform() const override { return transform(); }
    };

    Card& AddCard(const Vec3& at) {
        GameObject& patient = GameObject::Create("Patient");
        patient.SetPosition(at);
        auto& card = patient.AddComponent<Card>();
        // The stub has no PacientRecept, so it announces itself through that class's static event.
        // The manager is a fixture member and therefore exists before any test adds a card.
        PacientRecept::m_AddToList.Raise(card);
        return card;
    }
    void Frames(int count) {
        while (count-- > 0) engine.Step(kFrame);
    }

    static PacientTreatmentRecept Entry(std::vector<MedicineRequirement> lines,
                                        DeseasesType severity = DeseasesType::Simple) {
        return {std::move(lines), severity};
    }

    // Members are built in the order they are declared, so the engine exists by the time the
    // initialisers below create their objects.
    Engine engine;
    GameManager& game = GameObject::Create("Game state").AddComponent<GameManager>();
    MedicineManager& medicines = *MedicineManager::Instance();
    Recept& table = GameObject::Create("Table").AddComponent<Recept>();
    PatientReceptManager& nearest = GameObject::Create("Player").AddComponent<PatientReceptManager>();
};

TEST_F(PrescriptionTest, ALoneCardHiddenWhileItsPatientSitsDownShowsAgain) {
    Card& card = AddCard({3, 0, 0});
    Frames(1);
    ASSERT_TRUE(card.shown);

    // The card stays the nearest one throughout, so the manager sees no change of nearest card. It
    // must still show the card again once that is allowed, which a manager reacting only to a new
    // nearest card would not do.
    card.allowed = false;  // as the patient sits down, its card is hidden
    card.DisableLabel();
    Frames(3);
    EXPECT_FALSE(card.shown);
    card.allowed = true;
    Frames(1);
    EXPECT_TRUE(card.shown);
}

TEST_F(PrescriptionTest, OnlyTheNearestCardIsShownAndTiesKeepTheFirst) {
    // The distances from the player are 4, 4 and 9. The first two tie, so the card added earlier
    // wins; once it is no longer eligible its twin takes over, and moving the last card to
    // distance 1 puts it ahead of both.
    Card& first = AddCard({0, 0, 4});
    Card& twin = AddCard({4, 0, 0});
    Card& far = AddCard({9, 0, 0});
    Frames(1);
    EXPECT_TRUE(first.shown);
    EXPECT_FALSE(twin.shown || far.shown);

    first.eligible = false;
    Frames(1);
    EXPECT_TRUE(twin.shown);
    EXPECT_FALSE(first.shown || far.shown);

    far.transform().SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_TRUE(far.shown);
    EXPECT_FALSE(twin.shown);
}

TEST_F(PrescriptionTest, AboveSeventeenPurchasesTheOfficeSeesOnlySyrupAndPill) {
    // The office's own list holds only Ointment, so Syrup or Pill can come only from the rule for
    // many purchases. The cases sit on either side of the limit: 17 still uses the list, 18 no
    // longer does.
    medicines.m_SimpleDiseasies = {Ointment};
    struct Case {
        int purchases;
        std::set<MedicineType> possible;
    };
    for (const Case& c : {Case{17, {Ointment}}, Case{18, {Syrup, Pill}}}) {
        game.m_HowMuchObjectUnlocked = c.purchases;
        // The pick may vary, so it is drawn 50 times and each result must lie in the allowed set.
        for (int patient = 0; patient < 50; ++patient) {
            EXPECT_TRUE(c.possible.contains(medicines.ReturnSimpleDeasease())) << c.purchases;
        }
    }
}

TEST_F(PrescriptionTest, APrescriptionNamesOnlyWhatIsAvailableAndElseFallsBackToTheFirstEntry) {
    const PacientTreatmentRecept pills = Entry({{Pill, 2}});
    const PacientTreatmentRecept syrup = Entry({{Syrup, 1}, {Ointment, 0}});
    const PacientTreatmentRecept hard = Entry({{Bandage, 1}}, DeseasesType::Hard);
    table.m_PacientTreatmentRecept = {pills, syrup, hard};
    // Pill is out of stock, which rules out the first entry. The second stays valid although
    // Ointment is missing too, because its Ointment line asks for 0. Each severity is thus left
    // with exactly one entry, with or without weights, and every draw has a known answer.
    medicines.m_MedicinePickUpPosition = {Syrup, Bandage};

    for (const bool weighted : {false, true}) {
        table.m_UseWeights = weighted;
        for (int patient = 0; patient < 20; ++patient) {
            EXPECT_EQ(table.ReturnRecept(DeseasesType::Simple).m_Medicine.at(0).m_MedicineType, Syrup)
                << "a line of none needs no stock";
            EXPECT_EQ(table.ReturnRecept(DeseasesType::Hard).m_Medicine.at(0).m_MedicineType, Bandage);
        }
    }
    // With nothing in stock no entry qualifies, so the table falls back to its very first one.
    // That entry is a Simple prescription, so the fallback ignores the Hard severity asked for.
    medicines.m_MedicinePickUpPosition = {};
    EXPECT_EQ(table.ReturnRecept(DeseasesType::Hard).m_Medicine.at(0).m_MedicineType, Pill);
}

TEST_F(PrescriptionTest, TheMedicineJustIntroducedIsPrescribedOnceBeforeItIsUnlocked) {
    table.m_PacientTreatmentRecept = {Entry({{Pill, 1}}), Entry({{Ointment, 1}})};
    // Only Pill is in stock, so Ointment can appear only through the introduction made on the next
    // line.
    medicines.m_MedicinePickUpPosition = {Pill};
    game.IntriduceNewMedicineByType(Ointment);

    std::multiset<MedicineType> prescribed;
    for (int patient = 0; patient < 20; ++patient) {
        prescribed.insert(table.ReturnRecept(DeseasesType::Simple).m_Medicine.at(0).m_MedicineType);
    }
    // Within the 20 draws the introduction has been used up and its index reset. Draws after that
    // follow the stock again, so Ointment may be counted once at most.
    EXPECT_EQ(game.m_IntriduceMedicineIndex, GameManager::kNoIntroduction);
    EXPECT_LE(prescribed.count(Ointment), 1u);
}

TEST_F(PrescriptionTest, APatientsCardCountsDownHangsLowerForFewerRowsAndStaysThere) {
    // The patient's card is made from the label prefabs, so the label manager must exist before
    // the patient does.
    hospital::BuildFloor();
    GameObject& patient = Instantiate("Patient", hospital::BuildPatient);
    auto& recept = *patient.GetComponent<PacientRecept>();
    recept.m_MedicineCosts = {{Pill, 3}, {Syrup, 5}};
    const Transform& card = recept.ReturnLabelRecept()->transform();
    const float labelPoint = recept.m_LabelPosition->position().y;

    patient.GetComponent<AiPatientController>()->SetRecept(Entry({{Pill, 2}, {Syrup, 1}, {Ointment, 0}}));
    // Two pills at 3 and one syrup at 5 make 11. The Ointment line asks for 0, so it adds no cost
    // and takes no row, and it needs no price in the list.
    EXPECT_EQ(recept.ReturnCost(), 2 * 3 + 5);
    EXPECT_NEAR(card.position().y, labelPoint - 0.4f, 1e-4f) << "two rows";
    // Repeated refreshes must leave the card in place, so its height has to be worked out from the
    // label point each time; an offset added to the current height would sink further with every
    // call.
    for (int refresh = 0; refresh < 3; ++refresh) recept.UpdateReceptText();
    EXPECT_NEAR(card.position().y, labelPoint - 0.4f, 1e-4f);

    // Three syrups are given against a need of one, and the count stops at 1. The finished line
    // loses its row but keeps its place in the prescription, so index 1 is still Syrup. Only Pill
    // is left on the card, which now hangs 0.8 below the label point instead of 0.4.
    for (int item = 0; item < 3; ++item) recept.IncreaseMedineGivedCount(Syrup);
    EXPECT_EQ(recept.ReturnPacientRecept().m_Medicine.at(1).m_MedicineGive, 1) << "never above the need";
    for (int refresh = 0; refresh < 3; ++refresh) recept.UpdateReceptText();
    EXPECT_NEAR(card.position().y, labelPoint - 0.8f, 1e-4f) << "one row left";

    EXPECT_FALSE(recept.IsAllMedicineGived());
    // Pill stood at 0 of 2, so both calls are needed. The second completes the prescription and
    // also ends the card's active state, with no refresh in between.
    recept.IncreaseMedineGivedCount(Pill);
    recept.IncreaseMedineGivedCount(Pill);
    EXPECT_TRUE(recept.IsAllMedicineGived());
    EXPECT_FALSE(recept.IsReceptActivated());
}

}  // namespace
}  // namespace velmora
