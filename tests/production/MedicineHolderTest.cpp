/*
 * Runs a MedicineHolder through engine frames and checks where items come to rest, how slots are
 * counted, what hiding does and when the holder raises its events. Tests build items with Item,
 * add them to the shared stack and call Play to let the flights advance. Resting heights are local
 * positions, so they are relative to the stack once an item has become its child.
 */
#include <gtest/gtest.h>

#include "engine/Gameplay.h"
#include "production/items/MedicineHolder.h"

namespace velmora {
namespace {

class MedicineHolderTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Steps whole frames until the requested time is covered, so Play(0.4) runs at least 24 frames
    // of 1/60 s.
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Medicine& Item(float height, int slots = 1, Medicine::ObjectType type = Medicine::ObjectType::Medicine) {
        GameObject& object = GameObject::Create("Item");
        object.SetPosition({3, 0, 3});
        // Shown looks at the first child, so the model has to be added before any other child.
        object.AddChild("Model");
        auto& item = object.AddComponent<Medicine>();
        item.m_High = height;
        item.SlotSpaceRequirement = slots;
        item.m_ObjectType = type;
        return item;
    }

    static float RestingHeight(const Medicine& item) { return item.transform().localPosition().y; }
    static bool Shown(const Medicine& item) { return item.transform().children().front()->activeSelf(); }

    // Members are initialised in this order, so the engine exists before the first
    // GameObject::Create and the carrier exists before its child.
    Engine engine;
    GameObject& carrier = GameObject::Create("Carrier");
    MedicineHolder& stack = carrier.AddChild("Stack", {0, 1, 0.5f}).AddComponent<MedicineHolder>();
};

TEST_F(MedicineHolderTest, ItemsOfMixedHeightsLandOnEachOtherEvenWhenAddedMidFlight) {
    Medicine& low = Item(0.2f);
    Medicine& middle = Item(0.4f);
    Medicine& top = Item(0.1f);
    int landings = 0;
    stack.m_PlayerEvent.Subscribe(stack, [&] { ++landings; });

    stack.AddMedicine(low);
    Play(0.1);
    stack.AddMedicine(middle);
    stack.AddMedicine(top);
    Play(0.4);

    EXPECT_FLOAT_EQ(RestingHeight(low), 0);
    // Neighbouring centres lie half of both heights apart: (0.2 + 0.4) / 2 = 0.3, and the top adds
    // (0.4 + 0.1) / 2 = 0.25.
    EXPECT_FLOAT_EQ(RestingHeight(middle), 0.3f);
    EXPECT_FLOAT_EQ(RestingHeight(top), 0.3f + 0.25f);
    for (const Medicine* item : {&low, &middle, &top}) EXPECT_EQ(item->transform().parent(), &stack.transform());
    EXPECT_EQ(landings, 1) << "one flight, taken over twice, lands once";
    EXPECT_TRUE(stack.IsAnimationEnded());

    stack.RemoveMedicineFromList(middle);
    EXPECT_FLOAT_EQ(RestingHeight(top), (0.2f + 0.1f) / 2) << "what was above drops down at once";
}

TEST_F(MedicineHolderTest, CountsSlotsAndAnIngredientFillsTheStack) {
    stack.AddMedicine(Item(0.2f, 2));
    // The item needs two slots and one remains, which pins the default capacity at three.
    EXPECT_EQ(stack.ReturnEmptySpaceCount(), 1);
    EXPECT_TRUE(stack.IsEmptySlot());
    stack.AddMedicine(Item(0.2f));
    EXPECT_FALSE(stack.IsEmptySlot());

    MedicineHolder& other = carrier.AddChild("Other").AddComponent<MedicineHolder>();
    other.SetMaxMedicineCapacity(8);
    other.AddMedicine(Item(0.3f, 1, Medicine::ObjectType::Ingridiant));
    // The ingredient asks for one slot but is counted as the whole capacity of 8.
    EXPECT_EQ(other.ReturnIntCount(), 8);
    EXPECT_EQ(other.ReturnEmptySpaceCount(), 0);
}

TEST_F(MedicineHolderTest, AnItemTakenMidFlightStaysWhereItIsAndIsShown) {
    Medicine& item = Item(0.2f);
    stack.AddMedicine(item);
    stack.EnableDisableMedicineVisuals(false);
    // Short enough to leave the item in flight, so the removal has a running movement to stop.
    Play(0.1);
    const Vec3 whereTaken = item.transform().position();

    stack.RemoveMedicineFromList(item);
    Play(0.5);

    EXPECT_EQ(item.transform().position(), whereTaken);
    EXPECT_NE(item.transform().parent(), &stack.transform());
    EXPECT_TRUE(Shown(item));
    EXPECT_TRUE(stack.IsAnimationEnded());
}

TEST_F(MedicineHolderTest, HidingActsOnceAndANewItemArrivesVisible) {
    Medicine& first = Item(0.2f);
    stack.AddMedicine(first);
    stack.EnableDisableMedicineVisuals(false);
    Medicine& second = Item(0.2f);
    stack.AddMedicine(second);
    // The stack already counts as hidden, so this repeated call must not reach the second item;
    // hiding it takes a show first.
    stack.EnableDisableMedicineVisuals(false);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));

    stack.EnableDisableMedicineVisuals(true);
    stack.EnableDisableMedicineVisuals(false);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

TEST_F(MedicineHolderTest, TheLastRemovalRaisesTheEmptyHookOnce) {
    int emptied = 0;
    stack.m_ActiveObject.Subscribe(stack, [&] { ++emptied; });
    Medicine& a = Item(0.2f);
    Medicine& b = Item(0.2f);
    stack.AddMedicine(a);
    stack.AddMedicine(b);
    Play(0.4);
    stack.RemoveMedicineFromList(a);
    EXPECT_EQ(emptied, 0);
    stack.RemoveMedicineFromList(b);
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(stack.empty());
}

}  // namespace
}  // namespace velmora
