#include <gtest/gtest.h>

#include <vector>

#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "patients/amenities/Trash.h"
#include "presentation/widgets/RugPlane.h"
#include "production/Tags.h"
#include "production/drop/DropMedicineIntoTrashBox.h"
#include "production/drop/MedicineDropIntoTable.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/CheckToDestroyObject.h"
#include "production/pickup/MedicinePickUp.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"
#include "production/player/PlayerHints.h"
#include "production/props/ChangeClothesRoom.h"
#include "production/props/DoorLab.h"
#include "production/props/EnterRoom.h"

namespace velmora {
namespace {

using Kind = MedicineType;

/// A station that records how it is served.
class Station final : public Component, public IMedicineMachine {
public:
    // Answers both patient questions below, so clearing this one flag takes the patient away for
    // the service.
    bool patientSeated = true;
    float served = 0;
    bool padLit = false;
    bool timerShown = false;

    bool IsPacientReadyForDiagnoze() const override { return patientSeated; }
    // Amounts add up, so a test can compare the total with speed times elapsed time.
    void ClientService(float amount) override { served += amount; }
    void DiActivateRugPlane() override { padLit = false; }
    bool IsPacionInDiagnozeChair() const override { return patientSeated; }
    void ActivateRugPlane() override { padLit = true; }
    void EnableCostumerServiceTimerImage() override { timerShown = true; }
    void DisableCostumerServiceTimerImage() override { timerShown = false; }
    // Matches the kind listed in the fixture's service items, which is what ties this station to
    // the tool.
    DiagnozeType ReturnDiagnozeType() const override { return DiagnozeType::XrayDiagnoze; }
    void DisablePlayerPatientCheckPosition() override {}
    bool CanSetDiagnozePatient(float) const override { return false; }
    void ActivateLabel() override {}
    Label* GetReturnLabel() const override { return nullptr; }
    Transform* ReturnAiMovingPosition() const override { return nullptr; }
    void ActivateOperationEffect() override {}
    void DisableOperationEffect() override {}
};

ControllerPtr ServingController() {
    AnimatorController controller;
    controller.State("Walk");
    controller.State("Serve");
    // The serving test reads this same parameter back to see whether the animator was told to
    // serve.
    controller.Transition("Walk", "Serve", {.whenTrue = "Diagnoze"});
    return controller.Share();
}

/// The player, standing at the world's origin, and volumes that can be put around them.
class PlayerTriggersTest : public testing::Test {
protected:
    PlayerTriggersTest() {
        // The player is switched off while the remaining components are added and wired, and
        // becomes active only when the service has its mover, stack, animator and items.
        player.SetActive(false);
        player.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        auto& bin = player.AddComponent<DropMedicineIntoTrashBox>();
        bin.m_MedicineHolder = stack;
        bin.m_Mover = mover;
        service = player.AddComponent<ClientService>();
        service->m_Mover = mover;
        service->m_MedicineHolder = stack;
        service->m_Animator = animator;
        service->m_Items = {{.m_DiagnozeType = DiagnozeType::XrayDiagnoze, .m_ListObject = {tool}}};
        tool.SetActive(false);
        player.SetActive(true);
    }

    void Steps(int count) {
        for (int step = 0; step < count; ++step) engine.Step(Time::kPhysicsStep);
    }

    Medicine& Carry(Kind kind) {
        GameObject& object = GameObject::Create(std::string(NameOf(kind)));
        // The serving test reads the first child's active flag to see whether the carried item is
        // hidden.
        object.AddChild("Model");
        auto& item = object.AddComponent<Medicine>();
        item.m_MedicineType = kind;
        stack.AddMedicine(item);
        return item;
    }

    std::vector<Kind> Carried() const {
        std::vector<Kind> kinds;
        for (const Medicine* item : stack.ReturnMedicineList()) kinds.push_back(item->m_MedicineType);
        return kinds;
    }

    // Returns the volume inactive, so a caller can add components and set the position before the
    // player can meet it. Nothing happens until the caller activates it.
    static GameObject& Volume(std::string_view tag) {
        GameObject& object = GameObject::Create(std::string(tag));
        object.SetActive(false);
        object.SetTag(tag);
        object.AddComponent<BoxCollider>(Vec3{2, 2, 2});
        return object;
    }

    Engine engine;
    GameObject& player = GameObject::Create("Player");
    Mover& mover = player.AddComponent<Mover>();
    MedicineHolder& stack = player.AddChild("Stack").AddComponent<MedicineHolder>();
    Animator& animator = player.AddChild("Body").AddComponent<Animator>(ServingController());
    GameObject& tool = player.AddChild("Xray plate");
    // A Ref and not a reference like the members above, because the component is added in the
    // constructor body, after the collider.
    Ref<ClientService> service;
};

TEST_F(PlayerTriggersTest, TheBinTakesEverythingButBabies) {
    // In the second row a BlanketChild keeps the Pill beside it as well. In the third a
    // BlanketChildC stays alone while the Pill and the Syrup around it go.
    const struct {
        std::vector<Kind> carried, kept;
    } cases[] = {
        {{Kind::Pill, Kind::Syrup}, {}},
        {{Kind::BlanketChild, Kind::Pill}, {Kind::BlanketChild, Kind::Pill}},
        {{Kind::Pill, Kind::BlanketChildC, Kind::Syrup}, {Kind::BlanketChildC}},
    };
    GameObject& bin = Volume(tags::kTrash);
    auto& trash = bin.AddComponent<Trash>();
    trash.m_IntoTrashMovingPoint = bin.AddChild("Inside");
    trash.m_RugPlane = bin.AddComponent<RugPlane>();
    for (const auto& [carried, kept] : cases) {
        stack.SetMaxMedicineCapacity(static_cast<int>(carried.size()));
        for (const Kind kind : carried) Carry(kind);
        // The items get time to settle on the stack while the bin is still inactive, so it cannot
        // act on a half-loaded stack.
        Steps(20);
        bin.SetActive(true);
        Steps(2);
        EXPECT_EQ(Carried(), kept);
        bin.SetActive(false);
        Steps(20);
        // Iterates over a copy, because RemoveMedicineFromList changes the list the holder
        // returns. Emptying the stack keeps one row's leftovers out of the next.
        for (Medicine* item : std::vector(stack.ReturnMedicineList())) stack.RemoveMedicineFromList(*item);
    }
}

TEST_F(PlayerTriggersTest, ServingNeedsStillnessAndAPatientAndTheToolsStayUntilTheyAreLetGo) {
    constexpr int kSteps = 10;
    GameObject& room = Volume(tags::kDiagnoze);
    Station& station = room.AddComponent<Station>();
    service->SetWorkingSpeed(2);
    Carry(Kind::Pill);
    Steps(20);

    room.SetActive(true);
    Steps(kSteps);
    EXPECT_TRUE(station.timerShown);
    // At speed 2, ten steps must serve 2 * 10 * kPhysicsStep, so the very first step in the room
    // already counts.
    EXPECT_NEAR(station.served, 2 * kSteps * Time::kPhysicsStep, 1e-4);
    EXPECT_TRUE(station.padLit);
    EXPECT_TRUE(tool.activeSelf());
    EXPECT_TRUE(animator.GetFloat("Diagnoze") > 0);
    EXPECT_FALSE(stack.ReturnMedicineList().front()->transform().children().front()->activeSelf()) << "hands busy";

    for (int step = 0; step < kSteps; ++step) {
        // The movement is reported again before each step, so the player counts as walking for the
        // whole loop.
        mover.AnimationTransitionMove(1, 0, 0);
        Steps(1);
    }
    // Taken after the walk, so the comparison below sees only what is served once the player
    // stands still again.
    const float servedBeforeWalking = station.served;
    EXPECT_FALSE(station.padLit);
    EXPECT_FALSE(animator.GetFloat("Diagnoze") > 0);
    EXPECT_TRUE(tool.activeSelf()) << "still in hand while walking";
    EXPECT_TRUE(stack.ReturnMedicineList().front()->transform().children().front()->activeSelf());

    // Four times as long as the walk, which leaves room for the mover to settle; the check
    // therefore asks for growth and not for an exact amount.
    for (int step = 0; step < 4 * kSteps; ++step) {
        mover.CancelMove();
        Steps(1);
    }
    EXPECT_GT(station.served, servedBeforeWalking) << "serving again once still";
    station.patientSeated = false;
    Steps(1);
    EXPECT_FALSE(tool.activeSelf());
    EXPECT_FALSE(station.padLit);

    // The room moves away instead of the player, which ends the overlap just the same. The second
    // step gives the exit time to be noticed.
    room.SetPosition({10, 0, 0});
    Steps(2);
    EXPECT_FALSE(station.timerShown) << "left";
}

// Builds a shelf whose first slots hold a roll and whose other slots keep an empty Ref.
// AddShelf(object, 3, 0) gives three free places, and AddShelf(object, 2, 2) a full pile.
MedicineStackHolder& AddShelf(GameObject& object, int slots, int filled) {
    auto& shelf = object.AddComponent<MedicineStackHolder>();
    shelf.m_MedicineType = Kind::Toilet_Paper;
    shelf.m_RugPlane = object.AddComponent<RugPlane>();
    for (int slot = 0; slot < slots; ++slot) {
        GameObject& place = object.AddChild("Slot");
        Ref<Medicine> roll;
        if (slot < filled) {
            roll = place.AddChild("Roll").AddComponent<Medicine>();
            roll->m_MedicineType = Kind::Toilet_Paper;
        }
        shelf.m_MedicineStackHolder.push_back({.m_SpawnLocation = place, .m_SpawnedMedicine = roll});
    }
    return shelf;
}

void AddHands(GameObject& player, MedicineHolder& stack, Mover& mover) {
    GameObject& controls = GameObject::Create("Controls");
    // The controls object is never activated; it only supplies the PlayerController that the hands
    // refer to.
    controls.SetActive(false);
    auto& hands = player.AddComponent<MedicinePickUp>();
    hands.m_MedicineHolder = stack;
    hands.m_Mover = mover;
    hands.playerController = controls.AddComponent<PlayerController>();
    hands.m_PlayerHints = player.AddChild("Bubble").AddComponent<PlayerHints>();
}

TEST_F(PlayerTriggersTest, AShelfOfIngredientsGivesToAStackThatHasRoomEvenIfItHoldsSomething) {
    AddHands(player, stack, mover);
    Carry(Kind::Pill);
    GameObject& pile = Volume(tags::kMedicinePickUpFromTable);
    MedicineStackHolder& shelf = AddShelf(pile, 2, 2);
    // The rolls become ingredients before the pile is activated, so none can be picked up as an
    // ordinary medicine.
    for (MedicineStack& slot : shelf.m_MedicineStackHolder) {
        slot.m_SpawnedMedicine->m_ObjectType = Medicine::ObjectType::Ingridiant;
    }
    pile.SetActive(true);

    Steps(100);
    // One Pill carried from the start and two rolls from the shelf make the three.
    EXPECT_EQ(stack.ReturnIntCount(), 3) << "only a pick-up point keeps an ingredient to an empty stack";
    EXPECT_EQ(shelf.count(), 0);
}

// The player stands in the pile and at the drop point at once, with empty hands. Taking has to
// finish and the pile has to go inactive before the rolls move on to the table.
TEST_F(PlayerTriggersTest, AnEmptiedSupplyPileNoLongerKeepsTheTableShut) {
    constexpr int kRolls = 2;
    AddHands(player, stack, mover);

    GameObject& pile = Volume(tags::kMedicinePickUpFromTable);
    MedicineStackHolder& pileShelf = AddShelf(pile, kRolls, kRolls);
    pile.AddComponent<CheckToDestroyObject>().m_MedicineStackHolder = pileShelf;
    GameObject& table = GameObject::Create("Table");
    // Three free slots for two rolls, so a lack of space cannot be what holds the drop back.
    MedicineStackHolder& tableShelf = AddShelf(table, 3, 0);
    GameObject& point = Volume(tags::kMedicineDropIntoTable);
    auto& drop = point.AddComponent<MedicineDropIntoTable>();
    drop.m_MedicineHolder = tableShelf;
    drop.m_RugPlane = point.AddComponent<RugPlane>();
    point.SetActive(true);
    // The player is already standing at the point when dropping is activated, and the pile appears
    // only after that.
    Steps(2);
    drop.ActivateMedicineDropIntoTable();
    pile.SetActive(true);

    Steps(100);
    EXPECT_EQ(tableShelf.count(), 0) << "nothing is shelved while the player takes from the pile";
    Steps(100);
    EXPECT_FALSE(pile.activeSelf());
    EXPECT_EQ(tableShelf.count(), kRolls);
}

TEST_F(PlayerTriggersTest, ALabDoorStaysOpenUntilTheLastCharacterHasLeft) {
    AnimatorController sliding;
    sliding.State("Closed");
    sliding.State("Open");
    sliding.Transition("Closed", "Open", {.whenTrue = "LabDoor"});
    GameObject& door = Volume(tags::kLabDoor);
    auto& lab = door.AddComponent<DoorLab>();
    lab.m_Animator = door.AddComponent<Animator>(sliding.Share());
    door.SetPosition({10, 0, 0});
    door.SetActive(true);
    player.AddComponent<EnterRoom>();
    GameObject& nurse = GameObject::Create("Nurse");
    // Marked as a visitor like the player's collider, so that the door volume meets both
    // characters in the same way.
    nurse.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
    nurse.AddComponent<EnterRoom>();
    nurse.SetPosition({-10, 0, 0});
    const auto open = [&] { return lab.m_Animator->GetFloat("LabDoor") == 1; };

    // The two stays overlap: the player enters, the nurse joins, the player leaves and the nurse
    // leaves last. A door that closed on the first exit would fail the third row.
    const struct {
        GameObject& who;
        Vec3 to;
        bool open;
    } moves[] = {
        {player, {10, 0, 0}, true},
        {nurse, {10, 0, 0.5f}, true},
        {player, {0, 0, 0}, true},
        {nurse, {-10, 0, 0}, false},
    };
    for (const auto& [who, to, opened] : moves) {
        who.SetPosition(to);
        Steps(2);
        EXPECT_EQ(open(), opened) << who.name() << " at " << to.x;
    }
}

TEST_F(PlayerTriggersTest, ARoomWithClothesOfItsOwnDressesThePlayerWhileInside) {
    // The meshes are empty because only their identity matters: each call makes a separate object,
    // and the check compares pointers.
    const auto mesh = [] { return std::make_shared<Mesh>(std::vector<Vertex>{}, std::vector<std::uint32_t>{}); };
    auto& body = player.AddComponent<MeshRenderer>(mesh());
    auto& changing = player.AddComponent<EnterRoom>();
    changing.m_SkinnedMeshRenderer = body;
    changing.m_Default = body.mesh;
    changing.m_Clothes[ClotheTag::OperationRoom] = mesh();
    // The return type is spelled out because a lambda with a deduced type would return the object
    // by value. The volume gets its clothes tag and position before it is activated.
    const auto room = [&](ClotheTag clothes, float x) -> GameObject& {
        GameObject& volume = Volume(tags::kEnterLabRoom);
        volume.AddComponent<ChangeClothesRoom>().m_ClotheTag = clothes;
        volume.SetPosition({x, 0, 0});
        volume.SetActive(true);
        return volume;
    };
    // The rooms lie on opposite sides of the origin, so a player at x = 0 is in neither and must
    // wear the default.
    room(ClotheTag::OperationRoom, 10);
    room(ClotheTag::MusicRoom, -10);

    const struct {
        float x;
        MeshPtr worn;
    } walks[] = {
        {10, changing.m_Clothes[ClotheTag::OperationRoom]},
        {0, changing.m_Default},
        {-10, changing.m_Default},  // no clothes for this room
        {0, changing.m_Default},
    };
    for (const auto& [x, worn] : walks) {
        player.SetPosition({x, 0, 0});
        Steps(2);
        EXPECT_EQ(body.mesh, worn) << "at " << x;
    }
}

}  // namespace
}  // namespace velmora
