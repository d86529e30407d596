#include "core/money/Money.h"

#include "core/money/ClientPayMoney.h"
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
    if (!gameObject().activeSelf()) return;
    The::Sounds().moneySpend.Play3D(transform().position());
    tween::Kill(transform());
    if (ClientPayMoney* pile = std::exchange(m_ClientPay, nullptr)) pile->RemoveFromList(*this);
    if (!m_Pool) return Destroy(gameObject());

    transform().SetLocalScale(1);
    m_MoneyValue = 0;
    m_Pool->ReleaseMoneyToPool(*this);
}

void Money::OnDisable() {
    tween::Kill(transform());
}

}  // namespace velmora
