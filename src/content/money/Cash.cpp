#include "content/money/Cash.h"

#include "content/kit/Kit.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/Money.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr Vec2 kSpotSpacing{0.42f, 0.62f};
/// A pile grows no higher than a walker's reach (1.7 m at 0.13 m a layer); later bills add to those lying.
constexpr int kLayers = 12;
/// A bill is taken from a little further than it lies.
constexpr float kReach = 0.3f;

/// A bundle of notes with its paper band.
Model BillModel() {
    return Model()
        .RoundBox({0.36f, 0.1f, 0.56f}, 0.03f, kCash, {0, 0.05f, 0})
        .RoundBox({0.32f, 0.012f, 0.5f}, 0.006f, Lighter(kCash, 0.35f), {0, 0.104f, 0})
        .Disc(0.08f, Darker(kCash, 0.2f), {0, 0.112f, 0})
        .Box({0.38f, 0.104f, 0.1f}, kCream, {0, 0.052f, 0});
}

void BuildBill(GameObject& root) {
    root.SetTag(Money::kTag);
    AddModel(root, "Model", Cached(BillModel));
    auto& trigger = root.AddComponent<SphereCollider>(kReach, kUp * 0.05f);
    root.AddComponent<Money>().m_Collider = trigger;
}

}  // namespace

void AddMoneyPool(GameObject& parent) {
    parent.AddChild("MoneyObjectPool").AddComponent<MoneyObjectPool>().m_MoneyTemplate = BuildBill;
}

ClientPayMoney& AddPayPile(GameObject& parent, const Vec3& at) {
    GameObject& root = parent.AddChild("Money", at);
    auto& pile = root.AddComponent<ClientPayMoney>();
    pile.m_MoneyHigh = kLayers;
    pile.m_MoneySpawnPosition = root.AddChild("From", {0, 1.2f, 0.8f});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 offset = (Vec2{column, row} - Vec2{kColumns - 1, kRows - 1} / 2.0f) * kSpotSpacing;
            pile.m_MoneyMovePositions.emplace_back(root.AddChild("Spot", {offset.x, 0, offset.y}));
        }
    }
    return pile;
}

}  // namespace velmora::content
