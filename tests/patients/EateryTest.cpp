/*
 * Plays whole visits to a cafeteria table, from sitting down to paying and leaving, against a
 * small scene built in the fixture's constructor. The constructor wires an adult's table and a
 * child's table through one relay, so seating the guest and firing the relay is what opens them.
 * Serve then hands over one burger and one juice, and Play steps the engine until eating and
 * payment have happened. Both tests read the result from the one payment pile and from the state
 * of the seats and the guest.
 */
#include <gtest/gtest.h>

#include "core/money/ClientPayMoney.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/cafe/JanitorPatientTreatment.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

using namespace hospital;
using enum MedicineType;

constexpr double kFrame = 1.0 / 60;
// With one of each on the order, a single meal comes to 9 + 4 = 13, and a meal for an adult and a
// child to 26.
constexpr int kMeal = 9;
constexpr int kJuice = 4;

/// A cafeteria table with its child's seat, and guests who have been healed.
class EateryTest : public testing::Test {
protected:
    EateryTest() {
        BuildFloor();
        BuildPatientPool();
        MedicineManager::Instance()->m_MedicinePickUpPosition = {EateryBurger, JuiceCup};
        GameObject::Create("Bills").AddComponent<MoneyObjectPool>().m_MoneyTemplate = [](GameObject& bill) {
            bill.AddComponent<Money>().m_Collider = bill.AddComponent<BoxCollider>(Vec3{0.3f, 0.05f, 0.6f});
        };
        pile = Instantiate("Pile", [](GameObject& root) {
                   auto& pile = root.AddComponent<ClientPayMoney>();
                   pile.m_MoneySpawnPosition = root.AddChild("Spawn", {1, 0, 0});
                   // The bill spots lie half a unit apart, at x = 2.0, 2.5, 3.0 and 3.5.
                   for (int spot = 0; spot < 4; ++spot)
                       pile.m_MoneyMovePositions.emplace_back(
                           root.AddChild("Spot", {2.0f + 0.5f * static_cast<float>(spot), 0, 0}));
               }).GetComponent<ClientPayMoney>();
        adult = &Table<JanitorPatientTreatment>(adultSeat);
        // Only the adult's table is given a pile. The child's table is linked to the adult's
        // instead, which is why both meals are expected in this one place.
        adult->m_CostumerTips = pile;
        child = &Table<ChildJanitorPatientTreatment>(childSeat);
        adult->m_ChildJanitorPatientTreatment = child;
        relay = &adultSeat.gameObject().AddComponent<ActivateEateryRecept>();
        relay->m_JanitorPacientTreatment = *adult;
        relay->m_JanitorChildPacientTreatment = *child;
        relay->m_ParientActivitie = adultSeat;
        relay->m_ChildActivitie = childSeat;
    }

    // Builds either kind of table as a child object of its seat, so the same wiring serves the
    // adult's and the child's.
    template <class T>
    T& Table(AiPatientActivitie& seat) {
        GameObject& object = seat.gameObject().AddChild("Table");
        // Switched off before the component is added, so a table counts as open only after the
        // relay has acted.
        object.SetActive(false);
        auto& table = object.AddComponent<T>();
        table.m_AiPatientActivitie = seat;
        table.m_MedicineMovingPosition = object.AddChild("Plate", {0, 1, 0});
        table.m_LunchMovingPosition = table.m_MedicineMovingPosition;
        table.m_JuiceMovingPosition = object.AddChild("Cup", {0.2f, 1, 0});
        table.m_ReceptPosition = object.AddChild("Order", {0, 2, 0});
        table.m_AiMovingPosition = object.AddChild("Waitress", {1, 0, 0});
        table.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
        auto& orders = object.AddComponent<Recept>();
        orders.m_PacientTreatmentRecept = {{{{EateryBurger, 1}, {JuiceCup, 1}}}};
        table.m_Recept = orders;
        return table;
    }
    AiPatientController& Guest() {
        AiPatientController& guest = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        guest.gameObject().SetActive(true);
        // Prices are set on each spawned guest; both kinds on the order need an entry for the
        // expected 13 to come out.
        guest.GetComponent<PacientRecept>()->m_MedicineCosts = {{EateryBurger, kMeal}, {JuiceCup, kJuice}};
        return guest;
    }
    /// The guest sits down, as its arrival step does.
    void SitDown(AiPatientController& guest) {
        // The seat must have its occupant before the relay is fired. A child has to be tied to the
        // guest earlier still, before this helper is called.
        adultSeat.EnvironmentUsingStarts(guest);
        guest.SetInteractiveObject(adultSeat, false);
        relay->ActivatePacientTreatment();
        Play(1.1);
    }
    void Serve(TreatmentSpot& table) {
        for (const MedicineType kind : {EateryBurger, JuiceCup}) {
            GameObject& object = GameObject::Create("Item");
            Medicine& item = object.AddComponent<Medicine>();
            item.m_MedicineType = kind;
            // The given count is raised before the item itself is handed over, once for each item.
            table.IncreaseMedineGivedCount(kind);
            table.GiveMedicineToPacient(item);
        }
        Play(0.6);
    }
    void Play(double seconds) {
        // Runs whole frames only, so a time that ends inside a frame is rounded up to the next
        // one.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    // Declared before the seats because members are initialised in this order: the engine exists
    // before Spot runs, and it is destroyed after them.
    Engine engine;
    AiPatientActivitie& adultSeat = Spot(ActivitiesObjectEnum::EateryActivitie, {0, 0, 0});
    AiPatientActivitie& childSeat = Spot(ActivitiesObjectEnum::EateryActivitie, {1.5f, 0, 0});
    JanitorPatientTreatment* adult = nullptr;
    ChildJanitorPatientTreatment* child = nullptr;
    ActivateEateryRecept* relay = nullptr;
    Ref<ClientPayMoney> pile;
};

TEST_F(EateryTest, AGrownUpOnItsOwnEatsPaysItsOwnMealAndLeaves) {
    AiPatientController& guest = Guest();
    int healedTold = 0;
    adult->m_HealthyPacient.Subscribe(guest, [&healedTold] { ++healedTold; });
    SitDown(guest);
    EXPECT_TRUE(adult->IsObjectActivate());
    EXPECT_FALSE(child->IsObjectActivate()) << "nobody sits at the child's seat";
    Serve(*adult);
    Play(5.5);
    // One burger and one juice: 9 + 4 = 13.
    EXPECT_EQ(pile->value(), kMeal + kJuice);
    EXPECT_TRUE(guest.ReturnIsleavingGym());
    EXPECT_FALSE(adultSeat.IsUsed());
    EXPECT_EQ(healedTold, 0) << "a meal heals nobody";
}

TEST_F(EateryTest, AGrownUpWithAChildPaysForBothOnceTheChildHasEatenToo) {
    AiPatientController& guest = Guest();
    AiPatientController& kid = Guest();
    // Ties the child to the guest before the relay runs, so that the relay opens the second table
    // too.
    guest.SetInteractiveWithChildObject(adultSeat, kid, false);
    SitDown(guest);
    ASSERT_TRUE(child->IsObjectActivate());
    EXPECT_EQ(childSeat.occupant(), &kid);
    Serve(*adult);
    Play(3);
    Serve(*child);
    Play(3);
    // By now 0.6 + 3 + 0.6 + 3 = 7.2 seconds have passed since the adult was served, more than the
    // 6.1 in which a lone adult has paid, so an empty pile shows real waiting.
    EXPECT_EQ(pile->value(), 0) << "the grown-up waits for its child";
    Play(3);
    EXPECT_EQ(pile->value(), 2 * (kMeal + kJuice));
    EXPECT_FALSE(childSeat.IsUsed());
    EXPECT_TRUE(guest.ReturnIsleavingGym());
}

}  // namespace
}  // namespace velmora
