/*
 * Feeds the purchase counter a stored count and checks that a failed purchase leaves it alone and
 * a successful one adds 1, short of overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "liveops/purchases/PurchasesController.h"

namespace velmora {
namespace {

TEST(PurchaseCountTest, EachPurchaseCountsOnceAndADamagedCountAtTheTopStaysThere) {
    const Engine engine;
    const struct {
        int stored, counted;
    } cases[] = {{0, 1}, {-3, -2}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    // The failed purchase comes first, so the count must still equal `stored`. At the largest int,
    // adding 1 would overflow, so it stays.
    for (const auto& [stored, counted] : cases) {
        Store().SetInt(PurchasesController::KEY_PURCHASE_ANY, stored);
        PurchasesController::Purchaser_OnPurchaseProcessingEnded(false);
        EXPECT_EQ(PurchasesController::GetTotalPurchaseCount(), stored);
        PurchasesController::Purchaser_OnPurchaseProcessingEnded(true);
        EXPECT_EQ(PurchasesController::GetTotalPurchaseCount(), counted);
    }
}

}  // namespace
}  // namespace velmora
