#include "production/items/MedicineHolder.h"

#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/Sounds.h"
#include "presentation/settings/HapticFeedback.h"

namespace velmora {
namespace {

constexpr float MEDICINE_LERP_TIME = 0.3f;
constexpr float kPickInterval = 0.5f;

}  // namespace

void MedicineHolder::OnCreate() {
    m_DefaultAnimatorDefault = m_DefaultAnimator;
    m_CarryMedicineAnimatorDefault = m_CarryMedicineAnimator;
    defaultPose_ = transform().localPose();
    if (!m_IsPlayer) return;

    // For life, not while enabled: a boost may begin or end while the stack is put away behind a stretcher.
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    boosts.m_ActivateSpetcialUpgrade.Subscribe(*this, &MedicineHolder::ActivateSpetcialUpgrade);
    boosts.m_DefaultUpgrade.Subscribe(*this, &MedicineHolder::DisableSpetcialUpgrade);
}

Tween MedicineHolder::AddMedicine(Medicine& item) {
    tween::Kill(item.transform());
    item.transform().SetParent(nullptr);
    item.transform().SetLocalScale(1);
    The::Sounds().playerTakeMedicineFromStack.Play3D(transform().position());

    // An add during a flight takes over what is left of it; the landing then gathers both items.
    m_Medicine = item;
    Animate(m_CarryMedicineAnimator);
    m_DisableObject.Raise();
    m_MedicineList.emplace_back(item);

    if (m_IsPlayer) HapticFeedback::Emit(0);
    return tween::Sequence(*this).SetDelay(kPickInterval);
}

void MedicineHolder::RemoveMedicineFromList(Medicine& item) {
    std::erase(m_MedicineList, &item);
    item.ShowVisuals(true);
    if (m_Medicine == &item) {
        m_Medicine = nullptr;
        medicineAnimTime = 0;
    }

    The::Sounds().spendMedicine.Play3D(transform().position());
    m_PlayerEvent.Raise();
    if (empty()) {
        m_ActiveObject.Raise();
        Animate(m_DefaultAnimator);
    }
    Restack();
}

Medicine* MedicineHolder::ReturnMedicineByType(MedicineType kind) const {
    for (Medicine* item : m_MedicineList) {
        if (item->m_MedicineType == kind) return item;
    }
    return nullptr;
}

int MedicineHolder::ReturnIntCount() const {
    if (!empty() && m_MedicineList.front()->IsIngredient()) return m_MaxMedicineHold;
    int slots = 0;
    for (const Medicine* item : m_MedicineList) slots += item->SlotSpaceRequirement;
    return slots;
}

void MedicineHolder::EnableDisableMedicineVisuals(bool show) {
    if (std::exchange(isEnableMedicineInList, show) == show) return;
    for (Medicine* item : m_MedicineList) item->ShowVisuals(show);
}

void MedicineHolder::OnUpdate() {
    if (IsAnimationEnded()) return;
    if (medicineAnimTime >= MEDICINE_LERP_TIME) return Land();

    // Each step starts from where the item is now, so it closes in on a carrier who walks away.
    medicineAnimTime += Time::delta();
    const float share = Clamp01(medicineAnimTime / MEDICINE_LERP_TIME);
    Transform& flying = m_Medicine->transform();
    flying.SetRotation(Slerp(flying.rotation(), transform().rotation(), share));
    flying.SetPosition(Lerp(flying.position(), transform().position() + OffsetOf(*m_Medicine), share));
}

void MedicineHolder::Land() {
    Medicine& landed = *std::exchange(m_Medicine, nullptr);
    medicineAnimTime = 0;
    Restack();
    m_PlayerEvent.Raise();
    if (landed.pickupSoundAddon) landed.pickupSoundAddon->Play3D(transform().position());
}

void MedicineHolder::Restack() {
    for (Medicine* item : m_MedicineList) {
        if (item == m_Medicine) continue;
        if (item->transform().parent() != &gameObject()) item->transform().SetParent(transform());
        item->transform().SetLocalPose({.position = OffsetOf(*item)});
    }
}

Vec3 MedicineHolder::OffsetOf(const Medicine& item) const {
    float top = -m_MedicineList.front()->m_High / 2;
    for (const Medicine* below : m_MedicineList) {
        if (below == &item) break;
        top += below->m_High;
    }
    return kUp * (top + item.m_High / 2);
}

void MedicineHolder::Animate(const AnimationSet& set) {
    if (m_Animator) m_Animator->SetOverrides(set);
}

void MedicineHolder::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    if (boost.m_DefaultSpetcialAnim) m_DefaultAnimator = boost.m_DefaultSpetcialAnim;
    if (boost.m_HoldMedicineSpetcialAnim) m_CarryMedicineAnimator = boost.m_HoldMedicineSpetcialAnim;
    transform().SetParent(m_XRootObject);
    transform().SetLocalPose({boost.m_MedicineHolderVector, defaultPose_.rotation});
}

void MedicineHolder::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    m_DefaultAnimator = m_DefaultAnimatorDefault;
    m_CarryMedicineAnimator = m_CarryMedicineAnimatorDefault;
    transform().SetParent(m_RootObject);
    transform().SetLocalPose(defaultPose_);
}

}  // namespace velmora
