/*
 * Checks that a MedicinePooler reuses freed items, skips those in use and makes nothing for a kind
 * without a template. The fixture registers a template for Pill alone, which leaves Syrup as the
 * unregistered kind.
 */
#include <gtest/gtest.h>

#include "engine/Gameplay.h"
#include "production/items/MedicinePooler.h"

namespace velmora {
namespace {

class MedicinePoolerTest : public testing::Test {
protected:
    // The body runs after the member initialisers, so the pool and the place declared further down
    // already exist here.
    MedicinePoolerTest() {
        pool.m_Medicine[MedicineType::Pill] = [](GameObject& root) { root.AddComponent<Medicine>(); };
        place.SetPosition({2, 0, 1});
    }

    Medicine& Take() {
        Medicine* item = pool.PlaceMedicine(MedicineType::Pill, place);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    Engine engine;
    GameObject& place = GameObject::Create("Place");
    MedicinePooler& pool = GameObject::Create("Pooler").AddComponent<MedicinePooler>();
};

TEST_F(MedicinePoolerTest, ItemsInUseAreSkippedAndAFreedOneComesBackWhole) {
    Medicine& first = Take();
    Medicine& second = Take();
    EXPECT_NE(&first, &second) << "the first is in use once placed";

    // Returned halfway through a 0.2 s shrink, the item must come back at full scale. The later
    // 0.2 s step would finish that shrink if it were still running.
    tween::Scale(first.transform(), 0, 0.2f);
    engine.Step(0.1);
    first.OnMedicineReturnToPool();
    Medicine& again = Take();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().localScale(), kOne);
    engine.Step(0.2);
    EXPECT_EQ(again.transform().localScale(), kOne) << "the shrinking of its last use is over";
}

TEST_F(MedicinePoolerTest, AKindWithoutTemplateMakesNothing) {
    EXPECT_EQ(pool.ReturnMedicine(MedicineType::Syrup), nullptr);
    EXPECT_EQ(pool.CreateMedicine(MedicineType::Syrup), nullptr);
    EXPECT_TRUE(FindAllObjects<Medicine>().empty());
}

TEST_F(MedicinePoolerTest, AnItemWithoutPoolIsLeftAsItIs) {
    // Created directly and not through the pool, so returning it has no pool to go to and it must
    // stay active.
    Medicine& loose = GameObject::Create("Loose").AddComponent<Medicine>();
    loose.OnMedicineReturnToPool();
    EXPECT_TRUE(loose.gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora
