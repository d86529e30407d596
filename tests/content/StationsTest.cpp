/*
 * Takes a patient from the office desk to a treatment chair and checks the healing, the payment
 * and the ring shown around a hard case. The fixture builds a small floor with the game state
 * switched off; a test changes the medicines if it needs to and then calls Open. After that it
 * waits for one condition after another, moving the player onto the rug of the station whose turn
 * it is. The engine is stepped only in PlayUntil, so no game time passes between those waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/PlayerStandIn.h"
#include "content/floor/Floor.h"
#include "content/items/Items.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/stations/Stations.h"
#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "patients/treatment/PacientTreatment.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicineHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "production/player/PlayerHints.h"

namespace velmora::content {
namespace {

/// The office, its waiting chairs, one treatment chair and one ward bed, with what they need of a floor; and a
/// stand-in for the player with the player's service and hand-over triggers.
class StationsTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    StationsTest() {
        Instantiate("Ground floor", [this](GameObject& root) {
            root.AddChild("Ground").AddComponent<NavFloor>(Vec2{40, 40});
            AddMoneyPool(root);
            AddLabels(root);
            Floor floor(root, 1);
            floor.Place("Registries", "", {0, 0, 12}, 0, PatientRegistries());
            floor.Place("Patients", "", {2, 0, 12}, 0, PatientPool());
            floor.Place("Exit", "", {0, 0, -12}, 0, HospitalExit());
            // Place answers with an entry whose id leads back to the component, which is how the
            // tests get hold of the office. "Treatment" is the group the chair is placed in below,
            // and so the one the office sends its patients to.
            office = &floor.Get<DoctorDiagnozeManager>(
                floor.Place("Office", "Office", {-8, 0, 0}, 0, DoctorOffice("Treatment")).id);
            floor.Place("WaitingChairs", "Office", {-8, 0, -5}, 0, WaitingChairs());
            chair = &floor.Get<PacientTreatment>(floor.Place("Chair", "Treatment", {4, 0, 0}, 0, TreatmentChair()).id);
            floor.Place("Bed", "Ward", {4, 0, 6}, 0, WardBed());
            // Wiring comes after the last Place, because stations name groups that are placed
            // later, as the office does with "Treatment".
            floor.FinishWiring();
        });
        player = AddPlayerStandIn(kAside);
        stack = player->GetComponentInChildren<MedicineHolder>();
        GameObject& state = GameObject::Create("Game state");
        // Switched off before the component is added, so that the manager does not start until
        // Open turns it on.
        state.SetActive(false);
        game = state.AddComponent<GameManager>();
        MedicineManager& medicines = *MedicineManager::Instance();
        // Pill is the one medicine entered here. A test that needs another kind changes the lists
        // before it calls Open.
        medicines.AddTolist(MedicineType::Pill);
        medicines.AddSimpleDeseaseToList(MedicineType::Pill);
    }

    void Open(int purchases) {
        // The count is set before the object is switched on, so the manager finds it in place when
        // it starts.
        game->m_HowMuchObjectUnlocked = purchases;
        game->gameObject().SetActive(true);
    }
    /// Plays until the condition holds, for at most that long.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step and once more after the last, so it may hold
        // from the start, and one that comes true in the final step still counts.
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void StandOn(const Component& pad) { player->SetPosition(pad.transform().position()); }
    void Carry(MedicineType kind) {
        // The new item goes straight onto the stack, so the tests need no dispenser on the floor.
        stack->AddMedicine(
            *Instantiate("Item", [kind](GameObject& root) { BuildItem(root, kind); }).GetComponent<Medicine>());
    }

    // A place away from the office and the chair, where the player serves nobody.
    static constexpr Vec3 kAside{12, 0, -8};

    // Declared first, so the engine exists before the constructor's body builds anything and is
    // destroyed after the references below.
    Engine engine;
    DoctorDiagnozeManager* office = nullptr;
    PacientTreatment* chair = nullptr;
    Ref<GameObject> player;
    Ref<MedicineHolder> stack;
    Ref<GameManager> game;
};

TEST_F(StationsTest, APatientIsExaminedSentToTheChairHealedThereAndPays) {
    Open(5);
    // Fatal, because the occupant is dereferenced on the next line.
    ASSERT_TRUE(PlayUntil([&] { return office->IsPacientReadyForDiagnoze(); }, 40)) << "nobody sits at the desk";
    AiPatientController& patient = *office->m_PacientDiagnozeZone->occupant();
    const MeshPtr ill = patient.m_PacientSkinChange->m_SkinnedMeshRenderer->mesh;

    StandOn(*office->m_RugPlane);
    // The patient's activity changes to the chair's when the desk sends it on, before it has got
    // there. The wait for the chair's treatment further down covers the walk.
    ASSERT_TRUE(PlayUntil([&] { return patient.ReturnPacientActivitie() == chair->m_AiPatientActivitie.get(); }, 10))
        << "the desk never sends the patient on";
    // The price is read before any item is handed over, as it is what the pile is compared with at
    // the end.
    const int price = patient.m_PacientRecept->ReturnCost();
    EXPECT_GT(price, 0);
    player->SetPosition(kAside);
    ASSERT_TRUE(PlayUntil([&] { return chair->IsObjectActivate(); }, 30)) << "the chair's treatment never starts";

    for (int item = 0; item < 2; ++item) Carry(MedicineType::Pill);
    StandOn(*chair->m_RugPlane);
    const ClientPayMoney& pile = *chair->m_CostumerTips;
    // Both halves are needed: the pile must hold exactly the price, and the chair's treatment must
    // have ended.
    ASSERT_TRUE(PlayUntil([&] { return pile.value() == price && !chair->IsObjectActivate(); }, 10))
        << "paid " << pile.value() << " of " << price;
    EXPECT_TRUE(patient.ReturnIsleavingGym());
    // Only a change of mesh is checked, not which healthy look was chosen.
    EXPECT_NE(patient.m_PacientSkinChange->m_SkinnedMeshRenderer->mesh, ill) << "still looks ill";
}

TEST_F(StationsTest, AHardCaseInTheChairPulsesARingRoundItUntilHealed) {
    MedicineManager& medicines = *MedicineManager::Instance();
    medicines.AddTolist(MedicineType::Syrup);
    // The assignment drops the pill that the fixture entered and leaves syrup as the one simple
    // disease. It has to come before Open, so that it already applies to the first patient.
    medicines.m_SimpleDiseasies = {MedicineType::Syrup};
    Open(5);
    ASSERT_TRUE(PlayUntil([&] { return office->IsPacientReadyForDiagnoze(); }, 40)) << "nobody sits at the desk";
    AiPatientController& patient = *office->m_PacientDiagnozeZone->occupant();
    StandOn(*office->m_RugPlane);
    // One wait covers both the examination and the walk to the chair, so the player stays on the
    // office's rug throughout.
    ASSERT_TRUE(PlayUntil([&] { return chair->IsObjectActivate(); }, 40)) << "the chair's treatment never starts";
    player->SetPosition(kAside);

    GameObject& ring = *chair->m_AiPatientActivitie->m_HardPacientParticals;
    ASSERT_TRUE(PlayUntil([&] { return ring.activeSelf(); }, 5)) << "no ring round the patient";
    std::vector<float> sizes;
    for (int sample = 0; sample < 6; ++sample) {
        // A condition that never holds turns PlayUntil into a plain pause, here of about twelve
        // frames.
        PlayUntil([] { return false; }, 0.2);
        sizes.push_back(ring.localScale().x);
    }
    // The six samples span about 1.2 seconds. A ring that only grew or stood still would give a
    // sorted list; a drop, say from 1.3 to 1.1, shows that it has started over.
    EXPECT_FALSE(std::ranges::is_sorted(sizes)) << "the ring swells and starts over";
    EXPECT_GT(std::ranges::max(sizes), 1);

    // The items are taken from the prescription itself, so the test does not depend on the amounts
    // prescribed.
    for (const MedicineRequirement& line : patient.m_PacientRecept->ReturnPacientRecept().m_Medicine) {
        for (int item = 0; item < line.m_MedicineNeeded; ++item) Carry(line.m_MedicineType);
    }
    StandOn(*chair->m_RugPlane);
    ASSERT_TRUE(PlayUntil([&] { return patient.ReturnIsleavingGym(); }, 10)) << "the patient is never healed";
    // The ring belongs to the chair's activity, not to the patient, so it must be off again for
    // whoever sits down next.
    EXPECT_FALSE(ring.activeSelf());
}

}  // namespace
}  // namespace velmora::content
