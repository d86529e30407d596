/*
 * Runs each machine in the table through two full batches, fed and emptied by a carrier that is
 * moved from place to place. Each case builds a small floor with one machine, its supplies, a
 * shelf and a bin, and then steps the physics while a loop chooses the carrier's next stop from
 * what it holds and what the machine still lacks. Goods change hands only through the components
 * on the carrier and the sites, never by a direct call from the loop. The scene must be loaded
 * before the carrier is made, because the carrier wraps an object that the scene contains.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/floor/Floor.h"
#include "content/floor/FloorCheck.h"
#include "content/labels/Labels.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/models/Stations.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/amenities/Trash.h"
#include "production/Tags.h"
#include "production/drop/DropIgridiantsIntoMachine.h"
#include "production/drop/DropMedicineIntoTrashBox.h"
#include "production/drop/MedicineDropIntoTable.h"
#include "production/items/MedicineHolder.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"
#include "production/machines/medicine/UpgradeableMachine.h"
#include "production/pickup/CheckToDestroyObject.h"
#include "production/pickup/MedicinePickUp.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/SpawnMedicine.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"
#include "production/player/PlayerHints.h"

namespace velmora::content {
namespace {

using Kind = MedicineType;

/// A machine that works on another's product is fed from a delivery of it, enough for this many batches.
constexpr int kDelivered = 2;

// A kind that no row of the machine table produces has to come from a dispenser; the others are
// another machine's product.
bool IsIngredient(Kind kind) {
    return std::ranges::none_of(MachineTable(), [kind](const MachineSpec& row) { return row.product == kind; });
}

/// One machine with what it needs round it: its dispensers or a delivery, a shelf for its product and a bin.
void BuildFloor(GameObject& root, const MachineSpec& row) {
    root.AddComponent<NavFloor>(Vec2{30, 30});
    root.AddChild("Upgrades").AddComponent<UpgradeController>();
    AddLabels(root);
    Floor floor(root, 1);
    AddProductionManagers(floor);
    // The carrier finds its body by taking the parent of the first medicine holder in the scene,
    // so this one has to stay ahead of any other.
    root.AddChild("Carrier", {0, 0, -6}).AddChild("Stack").AddComponent<MedicineHolder>().m_IsPlayer = true;

    for (std::size_t entry = 0; entry < row.recipe.size(); ++entry) {
        const Kind kind = row.recipe[entry].kind;
        // Supplies stand 4 apart: x is -6, -2 and 2 for the first three. A fourth would land at 6,
        // on the shelf's own spot.
        const Vec3 at{-6 + 4 * static_cast<float>(entry), 0, -8};
        if (IsIngredient(kind)) {
            floor.Place(std::string(NameOf(kind)), "Pharmacy", at, 0, Dispenser(kind, row.saleLabel));
        } else {
            // The pile holds exactly what the batches use: a need of 3 gives 2 * 3 = 6 pieces.
            // Nothing is left over, which the check for vanished piles at the end of the test
            // relies on.
            floor.Place(std::string(NameOf(kind)), "Pharmacy", at, 0,
                        SupplyPile(kind, kDelivered * row.recipe[entry].need));
        }
    }
    floor.Place("Machine", "Pharmacy", {0, 0, 0}, 0, Machine(row.product));
    floor.Place("Shelf", "Treatment", {6, 0, -8}, 0, Shelf(row.product, LabelEnum::UnlockStackPill));
    floor.Place("Trash", "Treatment", {9, 0, -4}, 0, Trash());
    floor.FinishWiring();
}

/// Walks to where it is told, at once, and stands still there: as the player does, through the real volumes.
class Carrier {
public:
    Carrier() : object_(*FindAllObjects<MedicineHolder>().front()->transform().parent()) {
        GameObject& controls = GameObject::Create("Controls");
        // Switched off before the controller is added: the hands need a controller to refer to,
        // but the carrier is moved by GoTo alone.
        controls.SetActive(false);
        object_.SetTag(tags::kPlayer);
        object_.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        auto& mover = object_.AddComponent<Mover>();
        auto& hands = object_.AddComponent<MedicinePickUp>();
        // Pick-up, machine drop and bin all work on the same stack, so what one puts in the others
        // can take out.
        hands.m_MedicineHolder = stack();
        hands.m_Mover = mover;
        hands.playerController = controls.AddComponent<PlayerController>();
        hands.m_PlayerHints = object_.AddChild("Bubble").AddComponent<PlayerHints>();
        object_.AddComponent<DropIgridiantsIntoMachine>().m_MedicineHolder = stack();
        auto& bin = object_.AddComponent<DropMedicineIntoTrashBox>();
        bin.m_MedicineHolder = stack();
        bin.m_Mover = mover;
    }

    MedicineHolder& stack() const { return *object_.GetComponentInChildren<MedicineHolder>(); }
    int Carrying(Kind kind) const {
        return static_cast<int>(std::ranges::count(stack().ReturnMedicineList(), kind,
                                                   [](const Ref<Medicine>& item) { return item->m_MedicineType; }));
    }
    // Only sets the position. Whatever the place does to the carrier happens in the engine steps
    // that follow.
    void GoTo(const Transform& place) { object_.SetPosition(place.position()); }

private:
    // Refers to an object of the loaded scene, so a carrier must not be used after that scene is
    // gone.
    GameObject& object_;
};

// Looks at dispensers first and piles second. The result is a place to stand, and a kind that
// nothing supplies throws rather than leaving the carrier waiting until the budget runs out.
const Transform& SourceOf(Kind kind) {
    for (SpawnMedicine* dispenser : FindAllObjects<SpawnMedicine>()) {
        if (dispenser->ReturnMedicineType() == kind)
            return dispenser->gameObject().GetComponentInChildren<MedicinePickUpPosition>()->transform();
    }
    for (MedicineStackHolder* pile : FindAllObjects<MedicineStackHolder>()) {
        if (pile->ReturnMedicineType() == kind) return pile->ReturnAiNurseMovePosition();
    }
    throw std::logic_error("nothing supplies " + std::string(NameOf(kind)));
}

// The row pointer leads into the machine table, which has to outlive the cases.
struct Case {
    const MachineSpec* row;
    /// A work-speed value that leaves the work shorter than its clip, as an upgraded machine's is.
    std::optional<float> workSpeed;
};

// Gives one plain case per row, and a second at work speed 8 if the row is upgradeable.
std::vector<Case> AllCases() {
    constexpr float kUpgraded = 8;
    std::vector<Case> cases;
    for (const MachineSpec& row : MachineTable()) {
        cases.push_back({&row, std::nullopt});
        if (row.upgradeable) cases.push_back({&row, kUpgraded});
    }
    return cases;
}

class MachineFixtureTest : public testing::TestWithParam<Case> {
protected:
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += Time::kPhysicsStep) engine.Step(Time::kPhysicsStep);
    }

    Engine engine;
};

TEST_P(MachineFixtureTest, MakesTwoBatchesFedAndEmptiedThroughItsPads) {
    // Simulated seconds, not real ones. A machine that gets stuck ends the loop here and then
    // fails on the count of products made.
    constexpr double kBudget = 120;
    const MachineSpec& row = *GetParam().row;
    Scenes::Register("Machine", [&row](GameObject& root) { BuildFloor(root, row); });
    Scenes::LoadNow("Machine");
    Play(Time::kPhysicsStep);
    ASSERT_THAT(CheckFloor(), testing::IsEmpty());

    Carrier carrier;
    auto& machine = *FindAllObjects<ProductionMachine>().front();
    if (const auto speed = GetParam().workSpeed) {
        auto* upgradeable = dynamic_cast<UpgradeableMachine*>(&machine);
        // The skip also returns from the test, so the null pointer is never used.
        if (!upgradeable) GTEST_SKIP() << "its work takes no upgrades";
        upgradeable->SetWorkingSpeed(*speed);
    }
    auto& output = *FindAllObjects<OutputHolder>().front();
    const auto& outputPoint = *output.m_MedicinePickUp->GetComponent<MedicinePickUpPosition>();
    auto& shelf = *FindAllObjects<MedicineDropIntoTable>().front();
    auto& bin = *FindAllObjects<velmora::Trash>().front();

    int made = 0;
    for (double time = 0; time < kBudget && made < 2 * row.batch; time += Time::kPhysicsStep) {
        const int before = carrier.Carrying(row.product);
        const bool loaded = !carrier.stack().empty();
        // Judges the load by its first item only. The check for an empty stack must come first,
        // since front() on an empty list is undefined.
        const bool wanted =
            loaded && machine.IsNeededIngridiant(carrier.stack().ReturnMedicineList().front()->m_MedicineType);
        // Products in hand take priority, so the carrier puts them away before it fetches or feeds
        // anything more.
        if (carrier.Carrying(row.product) > 0) {
            // The shelf first, and what it has no room for into the bin.
            const bool room = shelf.ReturnMedicineStackHolder().ReturnIsNeededMedicine();
            carrier.GoTo(room ? shelf.transform() : bin.transform());
        } else if (!wanted && output.m_MedicinePickUp->activeSelf()) {
            // Output is collected once the hands hold nothing the machine still needs; a useful
            // load is delivered first.
            carrier.GoTo(outputPoint.ReturnAiMovePosition());
        } else if (loaded) {
            // Also reached with a load the machine does not want while no output is ready. The
            // carrier then waits at the machine.
            carrier.GoTo(machine.ReturnAiMovePosition());
        } else {
            // The row's own recipe: a machine of two recipes also has one that makes something else.
            const Recipe& recipe = machine.m_IngridiantNeed;
            const auto missing =
                std::ranges::find_if(recipe, [](const IgridiantNeeded& entry) { return !entry.IsComplete(); });
            // With every entry complete there is nothing to fetch, and the carrier stays where it
            // is while the machine works.
            if (missing != recipe.end()) {
                carrier.GoTo(SourceOf(missing->m_IngridiantType));
            }
        }
        engine.Step(Time::kPhysicsStep);
        // Counts only increases: going from 0 to 3 products adds 3, and shelving two of them, from
        // 3 to 1, adds nothing.
        made += std::max(0, carrier.Carrying(row.product) - before);
    }
    EXPECT_EQ(made, 2 * row.batch);
    // The loop stops as soon as the last product is picked up, so some may still be in hand.
    carrier.GoTo(bin.transform());
    Play(1);
    EXPECT_TRUE(carrier.stack().empty()) << "what the shelf had no room for is in the bin";
    // Compares one batch, not two, with the shelf's slots, because the last batch can go straight
    // from the hands to the bin.
    if (row.batch >= std::ssize(models::kShelfSlots)) {
        EXPECT_FALSE(shelf.ReturnMedicineStackHolder().ReturnIsNeededMedicine()) << "the shelf is full";
    }
    for (CheckToDestroyObject* pile : FindAllObjects<CheckToDestroyObject>()) {
        EXPECT_FALSE(pile->gameObject().activeSelf()) << "a used-up delivery is gone";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, MachineFixtureTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names within a suite must be unique, so the suffix separates
                             // the two cases of an upgradeable machine.
                             return std::string(NameOf(info.param.row->product)) +
                                    (info.param.workSpeed ? "_Upgraded" : "");
                         });

}  // namespace
}  // namespace velmora::content
