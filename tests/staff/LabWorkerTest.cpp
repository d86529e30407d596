/*
 * Runs a lab worker who carries ingredients from dispensers to machines and bins what no machine
 * takes. Mixer plays the machine: it records each item, refuses more while it swallows and can
 * reopen its recipe after a complete batch. Each test builds machines and dispensers, hires a
 * worker on them and plays frames until a state, a finished recipe or a limit is reached. The
 * order in Mixer::received, the stock left and the bin's count then show what the worker did.
 * Tests that loop over cases destroy their objects after each one, but the bin is shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "staff/Supply.h"

namespace velmora {
namespace {

using namespace supply;
using enum MedicineType;
using States = AiMiniLabWorkerController::AiMiniLabWorker;

constexpr float kAbsorbSeconds = 0.5f;
// Longer than the swallowing time, so a machine that opens again after a batch is already able to
// accept the next item.
constexpr float kReopenSeconds = 1;

/// A machine that counts each ingredient as it is handed in, and takes half a second to swallow it.
class Mixer : public Component, public IMachine {
public:
    Recipe recipe;
    Ref<Transform> feedPoint;
    std::vector<MedicineType> received;
    bool absorbing = false;
    /// Each completed batch is noted there, and the recipe opens again a second later, as when its products are taken.
    std::vector<const Mixer*>* batches = nullptr;

    // For an ingredient still lacking, exactly one of these two answers is yes: needed while idle,
    // being given while absorbing. Once the entry is complete both say no, which lets a worker
    // tell waiting from giving up.
    bool IsNeededIngridiant(MedicineType kind) const override { return !absorbing && Lacks(kind); }
    bool IsGivingIngridient(MedicineType kind) const override { return absorbing && Lacks(kind); }
    void GiveIngridiant(Medicine& item) override {
        for (IgridiantNeeded& entry : recipe) {
            if (entry.m_IngridiantType == item.m_MedicineType && !entry.IsComplete()) ++entry.m_IngridiantSum;
        }
        // Recorded whether or not an entry wanted it, so a wrongly delivered item would show up in
        // the list.
        received.push_back(item.m_MedicineType);
        item.gameObject().SetActive(false);
        absorbing = true;
        After(kAbsorbSeconds, [this] { absorbing = false; });
        // Without a batches list the recipe stays complete for good; with one, it is reset after
        // the delay.
        if (batches && Complete()) {
            batches->push_back(this);
            After(kReopenSeconds, [this] { Reopen(); });
        }
    }
    const Recipe* ReturnIngridientList() override { return &recipe; }
    Transform& ReturnAiMovePosition() const override { return *feedPoint; }
    void ActivateRugPlane() override {}
    void DiActivateRugPlane() override {}

    // An empty recipe counts as complete, as all_of is true for an empty range.
    bool Complete() const { return std::ranges::all_of(recipe, &IgridiantNeeded::IsComplete); }
    void Reopen() {
        for (IgridiantNeeded& entry : recipe) entry.m_IngridiantSum = 0;
    }

private:
    bool Lacks(MedicineType kind) const {
        return std::ranges::any_of(recipe, [kind](const IgridiantNeeded& entry) {
            return entry.m_IngridiantType == kind && !entry.IsComplete();
        });
    }
};

Mixer& MachineAt(const Vec3& at, Recipe recipe) {
    GameObject& object = GameObject::Create("Mixer");
    object.SetPosition(at);
    auto& machine = object.AddComponent<Mixer>();
    machine.recipe = std::move(recipe);
    machine.feedPoint = object.AddChild("Feeder", {0, 0, -1});
    return machine;
}

class LabWorkerTest : public testing::Test {
protected:
    LabWorkerTest() { hospital::BuildFloor(); }

    AiMiniLabWorkerController& Hire(const std::vector<Mixer*>& machines,
                                    const std::vector<MedicinePickUpPosition*>& dispensers) {
        auto& worker = Hand<AiMiniLabWorkerController>("Lab worker", {0, 0, 0});
        for (Mixer* machine : machines) worker.m_MachineList.emplace_back(machine->gameObject());
        for (MedicinePickUpPosition* point : dispensers) worker.m_MedicinePickUpPositions.emplace_back(point);
        worker.m_TrashBox = bin;
        // Upgraded last, when the machines, dispensers and bin are all set.
        worker.Upgrade();
        return worker;
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    static std::size_t Left(const MedicinePickUpPosition& point) {
        return point.GetComponent<Dispenser>()->items.size();
    }

    Engine engine;
    // Declared after the engine because creating the bin needs one. It lives through all cases of
    // a test, so its count carries over.
    Trash& bin = Bin({6, 0, -4});
};

TEST_F(LabWorkerTest, TheFirstMissingEntryIsFetchedUntilTheRecipeIsCompleteAnIngredientATrip) {
    struct Case {
        const char* name;
        bool ingredients;
        std::size_t mostCarried;
    };
    for (const Case& c : {Case{"ingredients fill the hands", true, 1}, Case{"single-slot items", false, 2}}) {
        SCOPED_TRACE(c.name);
        // Two bags come before one bottle, so the expected order of delivery is bag, bag, bottle.
        Mixer& machine = MachineAt({4, 0, 4}, {{.m_IngridiantType = Pill_BagIgridiant, .m_IngridiantNeed = 2},
                                               {.m_IngridiantType = Pill_BottleIgridiant}});
        // Both sources give the same kind of medicine. Items from the ingredient dispenser fill
        // the hands one at a time, whereas those from the special point can be carried in pairs.
        MedicinePickUpPosition& bags = c.ingredients ? IngredientDispenser(Pill_BagIgridiant, {-4, 0, 4}, 5)
                                                     : SpecialPoint(Pill_BagIgridiant, {-4, 0, 4}, 5);
        MedicinePickUpPosition& bottles = IngredientDispenser(Pill_BottleIgridiant, {-4, 0, -4}, 5);
        // The dispensers are listed in the opposite order to the recipe, so fetching bags first
        // can only follow from the recipe.
        AiMiniLabWorkerController& worker = Hire({&machine}, {&bottles, &bags});
        std::size_t most = 0;
        for (int frame = 0; frame < 1800 && !machine.Complete(); ++frame) {
            Play(kFrame);
            // Sampled after every frame, because the peak load lasts only for the walk to the
            // machine.
            most = std::max(most, worker.m_MedicineHolder->ReturnMedicineList().size());
        }
        EXPECT_EQ(machine.received,
                  (std::vector<MedicineType>{Pill_BagIgridiant, Pill_BagIgridiant, Pill_BottleIgridiant}));
        EXPECT_EQ(most, c.mostCarried);
        // Five bags less two leaves three, and five bottles less one leaves four: nothing was
        // fetched beyond the recipe.
        EXPECT_EQ(Left(bags), 3u);
        EXPECT_EQ(Left(bottles), 4u);
        // Extra time in which the worker must fetch nothing more and return to searching with
        // empty hands.
        Play(5);
        EXPECT_TRUE(worker.m_MedicineHolder->empty());
        EXPECT_EQ(worker.state(), States::FindMachineNeededToStackIngridient);
        for (GameObject* object :
             {&machine.gameObject(), &bags.gameObject(), &bottles.gameObject(), &worker.gameObject()}) {
            Destroy(*object);
        }
        // One frame passes with the old objects destroyed before the next case builds its own.
        Play(kFrame);
    }
}

TEST_F(LabWorkerTest, MachinesAreServedInAnOrderThatChangesFromSearchToSearch) {
    std::vector<const Mixer*> served;
    std::vector<Mixer*> machines;
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        // One syrup completes the recipe, so every delivery is a batch and adds one entry to
        // served.
        machines.push_back(&MachineAt({x, 0, 4}, {{.m_IngridiantType = Syrup}}));
        machines.back()->batches = &served;
    }
    MedicinePickUpPosition& syrups = SpecialPoint(Syrup, {0.5f, 0, -4}, 40);
    Hire(machines, {&syrups});
    // Stops at twelve batches, which is four for each of three machines if they were served
    // evenly. The forty syrups in stock are more than enough.
    for (int frame = 0; frame < 60 * 120 && served.size() < 12; ++frame) Play(kFrame);
    ASSERT_EQ(served.size(), 12u);
    EXPECT_EQ(std::set<const Mixer*>(served.begin(), served.end()).size(), 3u) << "every machine is served";
    std::vector<const Mixer*> inListOrder;
    // Four rounds of three give twelve entries, the same length as served, so the two lists can
    // differ only in their order.
    for (int round = 0; round < 4; ++round) inListOrder.insert(inListOrder.end(), machines.begin(), machines.end());
    EXPECT_NE(served, inListOrder);
}

TEST_F(LabWorkerTest, AnIngredientThePlayerGaveMeanwhileIsWaitedForThenTheWorkersGoesInOrIntoTheBin) {
    struct Case {
        int need;
        int binned;
    };
    // With one thread needed, the player's fills the recipe and the worker's is binned, leaving 2
    // - 1 = 1 received. With two needed, both go in and the bin gets none.
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.need);
        Mixer& machine =
            MachineAt({4, 0, 4}, {{.m_IngridiantType = Bandage_Thread_Ingridient1, .m_IngridiantNeed = c.need}});
        MedicinePickUpPosition& threads = IngredientDispenser(Bandage_Thread_Ingridient1, {-4, 0, 4}, 5);
        AiMiniLabWorkerController& worker = Hire({&machine}, {&threads});
        // The bin keeps what earlier cases threw away, so only the difference belongs to this one.
        const int binnedBefore = Binned(bin);
        for (int frame = 0; frame < 1800 && worker.state() != States::PutIngridiant; ++frame) Play(kFrame);
        ASSERT_EQ(worker.state(), States::PutIngridiant);
        // Handing this in also starts the half second of absorbing, so the worker meets a machine
        // that accepts nothing for the moment.
        machine.GiveIngridiant(Item(Bandage_Thread_Ingridient1, machine.transform().position()));
        Play(10);
        EXPECT_TRUE(machine.Complete());
        EXPECT_EQ(machine.received.size(), 2u - static_cast<std::size_t>(c.binned));
        EXPECT_EQ(Binned(bin) - binnedBefore, c.binned);
        EXPECT_TRUE(worker.m_MedicineHolder->empty());
        for (GameObject* object : {&machine.gameObject(), &threads.gameObject(), &worker.gameObject()}) {
            Destroy(*object);
        }
        Play(kFrame);
    }
}

TEST_F(LabWorkerTest, AMixedLoadIsHandedInWhereItFitsAndTheRestBinned) {
    Mixer& machine = MachineAt({4, 0, 4}, {{.m_IngridiantType = Pill}, {.m_IngridiantType = Syrup}});
    // Hired without dispensers, so the worker can only deal with what is put into its hands below.
    AiMiniLabWorkerController& worker = Hire({&machine}, {});
    Play(0.5);
    worker.m_MedicineHolder->AddMedicine(Item(Bandage, {0, 0, 0}));
    worker.m_MedicineHolder->AddMedicine(Item(Syrup, {0, 0, 0}));
    Play(20);
    // The syrup is accepted although the pill listed before it is still missing, and the bandage,
    // which no entry asks for, never reaches the machine.
    EXPECT_EQ(machine.received, std::vector<MedicineType>{Syrup});
    EXPECT_EQ(Binned(bin), 1);
    EXPECT_TRUE(worker.m_MedicineHolder->empty());
}

}  // namespace
}  // namespace velmora
