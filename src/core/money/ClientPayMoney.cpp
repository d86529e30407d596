/*
 * Keeps a pile of bills whose total value, list of lying bills and spot holders must change
 * together. A payment takes the lowest free spot; with none free, its value goes onto bills
 * already there, and past the limit a bill flies in only for show. Collecting a bill comes back
 * through RemoveFromList, which undoes its share of all three. OnCreate must run first, since it
 * finds the pool and builds the spots.
 */
#include "core/money/ClientPayMoney.h"

#include <limits>

#include "core/money/Money.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

namespace velmora {
namespace {

constexpr float kLayerHeight = 0.13f;
/// Spreads one payment's bills over time instead of moving them as one block.
constexpr float kBillInterval = 0.025f;
constexpr float kFlightTime = 1;
constexpr float kJumpPower = 2;

}  // namespace

// Lays out the spots layer by layer, so the lowest index is also the lowest place: with 4 anchors,
// index 9 is the second anchor of the third layer, 0.26 above it.
void ClientPayMoney::OnCreate() {
    m_MoneyObjectPool = FindObject<MoneyObjectPool>();
    m_MoneyList = {};
    m_MovePositions.clear();
    for (int layer = 0; layer < m_MoneyHigh; ++layer) {
        for (const Ref<Transform>& anchor : m_MoneyMovePositions) {
            m_MovePositions.push_back(
                {anchor->position() + kUp * (kLayerHeight * static_cast<float>(layer)), anchor->rotation(), nullptr});
        }
    }
}

void ClientPayMoney::ClientPay(int cost, int count, const Transform* from) {
    m_ClientPayMoney = true;
    if (m_MovePositions.empty()) return;
    const Vec3 start = (from ? *from : *m_MoneySpawnPosition).position();
    for (int i = 0; i < count; ++i) {
        const float delay = kBillInterval * static_cast<float>(i);
        // Checked before each bill, so the last one may overshoot: at 995 of 1000 a bill of 10
        // still counts and makes 1005, and the next one is only shown.
        if (m_MoneyCollectedIndex < m_MoneyLimit) {
            if (const auto spot = FreeSpot()) {
                PlaceBill(cost, *spot, start, delay);
                continue;
            }
            AddOntoLyingBill(cost);
        }
        ShowPayment(cost, start, delay);
    }
}

void ClientPayMoney::ClientPayAtStartGame(int cost, int count) {
    for (int i = 0; i < count; ++i) {
        // Reaching the limit here sends the value onto lying bills instead of dropping it, unlike
        // in ClientPay.
        const auto spot = m_MoneyCollectedIndex < m_MoneyLimit ? FreeSpot() : std::nullopt;
        if (!spot) {
            AddOntoLyingBill(cost);
            continue;
        }
        MoneyPosition& place = m_MovePositions[*spot];
        Money& bill = SpawnBill(cost, place.m_Position);
        bill.transform().SetRotation(place.m_Rotation);
        bill.SetClientPayMoney(this);
        bill.EnableCOllider();
        place.m_Holder = bill;
        Count(cost);
        m_MoneyList.list.emplace_back(bill);
    }
}

void ClientPayMoney::RemoveFromList(Money& bill) {
    // A bill that is not in the list changes nothing, so a repeated call cannot take its value off
    // twice.
    if (!m_MoneyList.Remove(bill)) return;
    m_MoneyCollectedIndex -= std::max(bill.ReturnMoneyValue(), 0);
    for (MoneyPosition& spot : m_MovePositions) {
        if (spot.m_Holder == &bill) spot.m_Holder = nullptr;
    }
}

std::optional<std::size_t> ClientPayMoney::FreeSpot() const {
    const auto found = std::ranges::find_if(m_MovePositions, [](const MoneyPosition& spot) { return !spot.m_Holder; });
    if (found == m_MovePositions.end()) return std::nullopt;
    return static_cast<std::size_t>(found - m_MovePositions.begin());
}

Money& ClientPayMoney::SpawnBill(int cost, const Vec3& start) {
    Money& bill = m_MoneyObjectPool->SpawnMoney();
    bill.transform().SetPosition(start);
    bill.SetMoneyValue(cost);
    return bill;
}

void ClientPayMoney::PlaceBill(int cost, std::size_t spot, const Vec3& start, float delay) {
    Money& bill = SpawnBill(cost, start);
    // Value and spot are taken at launch, not on landing, so the next bill of the same payment
    // already sees both.
    Count(cost);
    bill.DisableCOllider();
    bill.SetClientPayMoney(this);
    m_MovePositions[spot].m_Holder = bill;
    // A bill from the pool may still carry tweens from its last use, which would pull against the
    // new flight.
    tween::Kill(bill.transform());
    Fly(bill, m_MovePositions[spot], delay).OnComplete([landed = Ref<Money>(bill)] {
        if (landed) landed->EnableCOllider();
    });
    m_MoneyList.list.emplace_back(bill);
}

void ClientPayMoney::ShowPayment(int cost, const Vec3& start, float delay) {
    Money& bill = SpawnBill(cost, start);
    bill.DisableCOllider();
    bill.SetClientPayMoney(nullptr);
    tween::Kill(bill.transform());
    Fly(bill, m_MovePositions[m_MoneyList.moneyListIndex], delay).OnComplete([shown = Ref<Money>(bill)] {
        if (shown) shown->ReleaseMoney();
    });
}

void ClientPayMoney::AddOntoLyingBill(int cost) {
    // Counts only what a lying bill took on, which keeps the total in step with the bills.
    if (m_MoneyList.AddInTurn(cost)) Count(cost);
}

void ClientPayMoney::Count(int cost) {
    // An offline sum laid down at start may be far beyond the limit.
    const long long sum = static_cast<long long>(m_MoneyCollectedIndex) + cost;
    // The sum is formed in 64 bits and then held to the int range: 2147483640 plus 100 stays at
    // 2147483647 instead of overflowing.
    m_MoneyCollectedIndex =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Tween ClientPayMoney::Fly(Money& bill, const MoneyPosition& spot, float delay) {
    // The turn goes first, so that it has taken its last step when the landing stops the bill's tweens.
    tween::Rotate(bill.transform(), spot.m_Rotation, kFlightTime).SetEase(Ease::InOutSine).SetDelay(delay);
    return tween::Jump(bill.transform(), spot.m_Position, kJumpPower, 1, kFlightTime)
        .SetEase(Ease::InOutQuad)
        .SetDelay(delay);
}

}  // namespace velmora
