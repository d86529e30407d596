/*
 * Carries a cash bill from lying on a pile to being released, and shares added value among the
 * bills of one place. The bill knows its pile, its tips spot and its pool, so ReleaseMoney can
 * take it off each list before the pool gets it back.
 */
#include "core/money/Money.h"

#include "core/money/ClientPayMoney.h"
#include "core/money/CostumerTips.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void Money::SetMoneyValue(int value) {
    transform().SetLocalScale(1);
    m_Collider->SetEnabled(true);
    m_MoneyValue = value;
}

void Money::SetPooler(MoneyObjectPool* pool) {
    m_Pool = pool;
}

void Money::SetClientPayMoney(ClientPayMoney* pile) {
    m_ClientPay = pile;
}

void Money::SetCostumerTip(CostumerTips* tips) {
    m_CostumerTips = tips;
}

bool Money::collectable() const {
    return activeAndEnabled() && m_Collider->activeAndEnabled();
}

void Money::DisableCOllider() {
    m_Collider->SetEnabled(false);
}

void Money::EnableCOllider() {
    tween::Kill(transform());
    m_Collider->SetEnabled(true);
}

void Money::ReleaseMoney() {
    // A released bill is inactive, so a second call ends here.
    if (!gameObject().activeSelf()) return;
    The::Sounds().moneySpend.Play3D(transform().position());
    tween::Kill(transform());
    // The link is cleared before the call, so a reused bill carries no old owner.
    if (CostumerTips* tips = std::exchange(m_CostumerTips, nullptr)) tips->RemoveFromList(*this);
    if (ClientPayMoney* pile = std::exchange(m_ClientPay, nullptr)) pile->RemoveFromList(*this);
    if (!m_Pool) return Destroy(gameObject());

    transform().SetLocalScale(1);
    m_MoneyValue = 0;
    m_Pool->ReleaseMoneyToPool(*this);
}

void Money::OnDisable() {
    tween::Kill(transform());
}

bool LyingBills::AddInTurn(int value) {
    std::erase(list, nullptr);
    if (list.empty()) return false;
    // With 3 bills and index 2, the third gets the value and the turn wraps to 0.
    if (moneyListIndex >= list.size()) moneyListIndex = 0;
    list[moneyListIndex]->IncreaseMoneyValue(value);
    moneyListIndex = (moneyListIndex + 1) % list.size();
    return true;
}

bool LyingBills::Remove(const Money& bill) {
    const auto found = std::ranges::find(list, &bill);
    if (found == list.end()) return false;
    // The same bill keeps its turn.
    if (static_cast<std::size_t>(found - list.begin()) < moneyListIndex) --moneyListIndex;
    list.erase(found);
    if (moneyListIndex >= list.size()) moneyListIndex = 0;
    return true;
}

}  // namespace velmora
