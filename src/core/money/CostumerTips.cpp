/*
 * Throws tips as bills that scatter around the player's or the trainer's anchor and can be picked
 * up once they land. Each bill joins the list at launch, so bills in flight count towards the
 * maximum. At the maximum, new tips raise the value of listed bills in turn and nothing is thrown.
 */
#include "core/money/CostumerTips.h"

#include "core/money/MoneyObjectPool.h"
#include "engine/Gameplay.h"
#include "engine/tween/TransformTweens.h"

namespace velmora {
namespace {

constexpr float kFlightTime = 0.6f;
constexpr float kJumpPower = 2;
constexpr float kMostLift = 0.05f;

}  // namespace

void CostumerTips::OnCreate() {
    m_MoneyObjectPool = FindObject<MoneyObjectPool>();
}

void CostumerTips::ClientPay(int costMin, int costMax, int count, bool isPlayer) {
    // Decided once per call: with a maximum of 10 and 9 bills listed, a payment of 3 throws all
    // three and leaves 12.
    const bool full = std::ssize(m_MoneyList.list) >= m_MaxSpawnMoney;
    for (int i = 0; i < count; ++i) {
        const int value = Random::Range(costMin, costMax);
        if (full) {
            m_MoneyList.AddInTurn(value);
        } else {
            ThrowBill(value, isPlayer);
        }
    }
}

void CostumerTips::ThrowBill(int value, bool isPlayer) {
    Money& bill = m_MoneyObjectPool->SpawnMoney();
    bill.transform().SetPosition(transform().position());
    bill.SetMoneyValue(value);
    bill.DisableCOllider();
    bill.SetCostumerTip(this);
    m_MoneyList.list.emplace_back(bill);

    const Transform& anchor = isPlayer ? *m_PlayerMoneySpawnPosition : *m_TrainerMoneySpawnPosition;
    // The player's tips spread to only one side of the anchor along z, the trainer's to both.
    const Vec3 offset{Random::Range(-1.0f, 1.0f), Random::Range(0.0f, kMostLift),
                      isPlayer ? Random::Range(-1.0f, 0.0f) : Random::Range(-1.0f, 1.0f)};
    const float yaw = static_cast<float>(Random::Range(0, 360));
    tween::Rotate(bill.transform(), Euler({0, yaw, 0}), kFlightTime).SetEase(Ease::InOutSine);
    tween::Jump(bill.transform(), anchor.position() + offset, kJumpPower, 1, kFlightTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete([landed = Ref<Money>(bill)] {
            if (landed) landed->EnableCOllider();
        });
}

}  // namespace velmora
