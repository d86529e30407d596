/*
 * Hands out gems and takes them back for reuse: a gem stays in gems_ while it is out, and
 * m_IsTaked together with its active state tells whether it is idle.
 */
#include "core/money/Gem.h"

#include "presentation/audio/Sounds.h"

namespace velmora {

void Gem::SetPooler(GemObjectPool* pool) {
    m_Pool = pool;
}

void Gem::ReleaseGem() {
    The::Sounds().moneySpend.Play3D(transform().position());
    if (!m_Pool) return Destroy(gameObject());
    m_MoneyValue = 0;
    transform().SetLocalScale(1);
    gameObject().SetActive(false);
    m_IsTaked = false;
}

Gem& GemObjectPool::SpawnMoney() {
    std::erase(gems_, nullptr);
    // Both tests are needed: a gem just handed out is still inactive until its caller shows it,
    // and only m_IsTaked keeps it from being handed out again.
    const auto idle = std::ranges::find_if(
        gems_, [](const Ref<Gem>& gem) { return !gem->m_IsTaked && !gem->gameObject().activeSelf(); });
    Gem* gem = idle == gems_.end() ? nullptr : idle->get();
    if (!gem) {
        gem = Instantiate("Gem", m_Gem, &transform()).GetComponent<Gem>();
        gem->SetPooler(this);
        gems_.emplace_back(gem);
    }
    gem->m_IsTaked = true;
    gem->transform().SetLocalScale(1);
    return *gem;
}

}  // namespace velmora
