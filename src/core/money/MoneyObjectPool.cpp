/*
 * Keeps idle bills in a stack and builds a new one when the stack is empty. Bills in use are not
 * tracked here; each holds a link to the pool and returns through it.
 */
#include "core/money/MoneyObjectPool.h"

#include <stdexcept>

#include "core/money/Money.h"

namespace velmora {

void MoneyObjectPool::OnCreate() {
    idle_.reserve(DEFAULT_STACK_SIZE);
}

Money& MoneyObjectPool::SpawnMoney() {
    // Destroyed bills leave null references, which must go before back() is dereferenced.
    std::erase(idle_, nullptr);
    Money& bill = idle_.empty() ? CreateMoneyForPool() : *idle_.back();
    if (!idle_.empty()) idle_.pop_back();
    bill.transform().SetLocalScale(1);
    bill.gameObject().SetActive(true);
    return bill;
}

void MoneyObjectPool::ReleaseMoneyToPool(Money& bill) {
    if (collectionChecks && std::ranges::find(idle_, &bill) != idle_.end()) {
        throw std::logic_error(fmt::format("{} was given back to its pool twice", bill.Describe()));
    }
    bill.gameObject().SetActive(false);
    if (std::ssize(idle_) >= maxPoolSize) return Destroy(bill.gameObject());
    idle_.emplace_back(bill);
}

Money& MoneyObjectPool::CreateMoneyForPool() {
    GameObject& made = Instantiate(
        "Money",
        [this](GameObject& root) {
            m_MoneyTemplate(root);
            // A new bill starts switched off like an idle one, so SpawnMoney activates both alike.
            root.SetActive(false);
        },
        &transform());
    Money& bill = *made.GetComponent<Money>();
    bill.SetPooler(this);
    return bill;
}

}  // namespace velmora
