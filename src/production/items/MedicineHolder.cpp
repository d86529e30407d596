/*
 * Keeps the carried stack: AddMedicine puts an item in the list at once and starts its flight,
 * OnUpdate moves it, and Land makes it a child at its place in the stack. Just one item is in
 * flight at a time, held in m_Medicine; a new add takes over that slot and its clock.
 * RemoveMedicineFromList gives an item up, ends its flight if it has one, and closes the gap. A
 * boost can swap the animation sets and the stack's place, and the values saved in OnCreate bring
 * them back.
 */
#include "production/items/MedicineHolder.h"

#include <algorithm>

#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/Sounds.h"
#include "presentation/settings/HapticFeedback.h"

namespace velmora {
namespace {

constexpr float MEDICINE_LERP_TIME = 0.3f;
/// However fast an item lands, a worker picks at most one item in this time.
constexpr float kPickRhythm = 0.5f;

void PlayAt(SoundEffect& sound, const Transform& where) {
    sound.Play3D(where.position());
}

}  // namespace

void MedicineHolder::OnCreate() {
    // DisableSpetcialUpgrade restores these, so they must be read before a boost changes the live
    // values.
    m_DefaultAnimatorDefault = m_DefaultAnimator;
    m_CarryMedicineAnimatorDefault = m_CarryMedicineAnimator;
    defaultPose_ = transform().localPose();
}

void MedicineHolder::OnEnable() {
    if (!m_IsPlayer) return;
    if (auto* boosts = FindObject<SpetcialUpgrades>()) {
        Listen(boosts->m_ActivateSpetcialUpgrade, &MedicineHolder::ActivateSpetcialUpgrade);
        Listen(boosts->m_DefaultUpgrade, &MedicineHolder::DisableSpetcialUpgrade);
    }
}

void MedicineHolder::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_UpgradeScopteType == SpetcialUpgrade::UpgradeScopeType::Other) return;
    // The set on show is the controller's to switch.
    if (boost.m_DefaultSpetcialAnim) m_DefaultAnimator = boost.m_DefaultSpetcialAnim;
    if (boost.m_HoldMedicineSpetcialAnim) m_CarryMedicineAnimator = boost.m_HoldMedicineSpetcialAnim;
    if (!m_XRootObject) return;
    transform().SetParent(*m_XRootObject);
    // Set after the new parent, because the position is relative to it.
    transform().SetLocalPosition(boost.m_MedicineHolderVector);
}

void MedicineHolder::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_UpgradeScopteType == SpetcialUpgrade::UpgradeScopeType::Other) return;
    m_DefaultAnimator = m_DefaultAnimatorDefault;
    m_CarryMedicineAnimator = m_CarryMedicineAnimatorDefault;
    if (!m_RootObject) return;
    transform().SetParent(*m_RootObject);
    transform().SetLocalPose(defaultPose_);
}

Tween MedicineHolder::AddMedicine(Medicine& item) {
    tween::Kill(item.transform());
    item.transform().SetLocalScale(1);
    PlayAt(The::Sounds().playerTakeMedicineFromStack, transform());

    // A flight already under way hands over what is left of its time.
    medicineLocalPos = kUp * OffsetAt(m_MedicineList.size(), item);
    m_Medicine = item;
    Animate(m_CarryMedicineAnimator);
    m_DisableObject.Raise();
    // Added after the offset is worked out: with two items carried, the new one gets index 2, the
    // list's size before the add.
    m_MedicineList.emplace_back(item);
    if (!isEnableMedicineInList) item.ShowVisuals(true);

    if (m_IsPlayer) HapticFeedback::Emit(0);
    // A bare wait of 0.5 s for callers that pace themselves by it; the flight takes 0.3 s and runs
    // apart from it in OnUpdate.
    return tween::Sequence(*this).SetDelay(kPickRhythm);
}

void MedicineHolder::RemoveMedicineFromList(Medicine& item) {
    const auto carried = std::ranges::find_if(m_MedicineList, [&](const Ref<Medicine>& each) { return each == &item; });
    if (carried != m_MedicineList.end()) m_MedicineList.erase(carried);
    // The item is the caller's now: it neither lands here nor stays hidden.
    if (m_Medicine == &item) EndFlight();
    item.ShowVisuals(true);

    PlayAt(The::Sounds().spendMedicine, transform());
    m_PlayerEvent.Raise();
    if (m_MedicineList.empty()) {
        m_ActiveObject.Raise();
        Animate(m_DefaultAnimator);
    } else {
        Restack();
    }
}

Medicine* MedicineHolder::ReturnMedicineByType(MedicineType kind) const {
    const auto found = std::ranges::find_if(
        m_MedicineList, [kind](const Ref<Medicine>& item) { return item->ReturnMedicineType() == kind; });
    return found == m_MedicineList.end() ? nullptr : found->get();
}

int MedicineHolder::ReturnIntCount() const {
    // An ingredient in front makes the stack count as full, whatever its slot size: with a limit
    // of 4, one ingredient gives 4.
    if (!m_MedicineList.empty() && m_MedicineList.front()->IsIngredient()) {
        return m_MaxMedicineHold;
    }
    int used = 0;
    for (const Ref<Medicine>& item : m_MedicineList) used += item->ReturnSlotSpaceRequirement();
    return used;
}

void MedicineHolder::EnableDisableMedicineVisuals(bool show) {
    if (show == isEnableMedicineInList) return;
    if (m_Medicine) m_Medicine->ShowVisuals(show);
    for (const Ref<Medicine>& item : m_MedicineList) item->ShowVisuals(show);
    isEnableMedicineInList = show;
}

void MedicineHolder::OnUpdate() {
    if (IsAnimationEnded()) return;
    if (medicineAnimTime >= MEDICINE_LERP_TIME) return Land();

    medicineAnimTime += Time::delta();
    // The share applies to what is left of the way, and the target is worked out anew each frame,
    // so the item follows a moving stack. With frames of 0.15 s the share is 0.5 and then 1, and
    // the item lands on the third frame.
    const float share = Clamp01(medicineAnimTime / MEDICINE_LERP_TIME);
    Transform& flying = m_Medicine->transform();
    flying.SetRotation(Slerp(flying.rotation(), transform().rotation(), share));
    flying.SetPosition(Lerp(flying.position(), transform().TransformPoint(medicineLocalPos), share));
}

void MedicineHolder::Land() {
    // Held by reference, since EndFlight clears m_Medicine before the item is last used.
    Medicine& landed = *m_Medicine;
    landed.transform().SetParent(transform());
    landed.transform().SetLocalPose({.position = medicineLocalPos});
    EndFlight();
    m_PlayerEvent.Raise();
    if (landed.pickupSoundAddon) PlayAt(*landed.pickupSoundAddon, transform());
    Restack();
}

void MedicineHolder::EndFlight() {
    medicineAnimTime = 0;
    medicineLocalPos = kZero;
    m_Medicine = nullptr;
}

void MedicineHolder::Restack() {
    for (std::size_t index = 0; index < m_MedicineList.size(); ++index) {
        Transform& item = m_MedicineList[index]->transform();
        // An item whose flight a later add took over is still loose.
        if (item.parent() != &transform()) item.SetParent(transform());
        if (item.localScale().x < 1) item.SetLocalScale(1);
        item.SetLocalPosition(kUp * OffsetAt(index, *m_MedicineList[index]));
    }
}

// Items are centred on their objects, so neighbours sit half of both heights apart. Heights of
// 0.2, 0.4 and 0.2 put index 2 at 0.3 + 0.3 = 0.6, and index 0 is at 0. The item is passed in
// because it may not be in the list yet.
float MedicineHolder::OffsetAt(std::size_t index, const Medicine& item) const {
    float height = 0;
    for (std::size_t upper = 1; upper <= index; ++upper) {
        const Medicine& above = upper == index ? item : *m_MedicineList[upper];
        height += (m_MedicineList[upper - 1]->ReturnObjectHigh() + above.ReturnObjectHigh()) / 2;
    }
    return height;
}

void MedicineHolder::Animate(const AnimationSet& set) {
    if (m_Animator) m_Animator->SetOverrides(set);
}

}  // namespace velmora
