#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "production/items/Medicine.h"

namespace velmora {

class Animator;
struct SpetcialUpgrade;

/// The pile of items that the player or a worker holds. It never refuses an item: callers ask for room first.
class MedicineHolder : public Component {
public:
    /// In slots.
    int m_MaxMedicineHold = 3;
    bool m_IsPlayer = false;

    Ref<Animator> m_Animator;
    AnimationSet m_DefaultAnimator;
    AnimationSet m_CarryMedicineAnimator;

    /// Raised on every add.
    EventList m_DisableObject;
    /// Raised when the last item is removed.
    EventList m_ActiveObject;
    /// Raised when an item lands and on every removal: whenever the kinds at hand change.
    EventList m_PlayerEvent;

    /// The player's stack hangs from the first, and from the second while a boost seats the player on something.
    Ref<Transform> m_RootObject;
    Ref<Transform> m_XRootObject;

    /// Carries the item from now on and flies it into place. The sequence completes when a worker may pick again.
    Tween AddMedicine(Medicine& item);
    /// The item stays where it is; the caller moves it on.
    void RemoveMedicineFromList(Medicine& item);

    /// Bottom first.
    const std::vector<Ref<Medicine>>& ReturnMedicineList() const { return m_MedicineList; }
    bool empty() const { return m_MedicineList.empty(); }
    /// The lowest item of the kind, or none.
    Medicine* ReturnMedicineByType(MedicineType kind) const;
    bool IsHolderHaveThisMedicine(MedicineType kind) const { return ReturnMedicineByType(kind) != nullptr; }

    /// The slots in use.
    int ReturnIntCount() const;
    int ReturnEmptySpaceCount() const { return m_MaxMedicineHold - ReturnIntCount(); }
    bool IsEmptySlot() const { return ReturnEmptySpaceCount() > 0; }
    void SetMaxMedicineCapacity(int slots) { m_MaxMedicineHold = slots; }

    /// No item is flying in.
    bool IsAnimationEnded() const { return !m_Medicine; }
    /// Hides the load while the carrier's hands are at other work.
    void EnableDisableMedicineVisuals(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Land();
    void EndFlight();
    void Restack();
    /// How high the item at `index` rests, were `item` there.
    float OffsetAt(std::size_t index, const Medicine& item) const;
    void Animate(const AnimationSet& set);
    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost);
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost);

    std::vector<Ref<Medicine>> m_MedicineList;
    /// The item flying in.
    Ref<Medicine> m_Medicine;
    Vec3 medicineLocalPos = kZero;
    float medicineAnimTime = 0;
    bool isEnableMedicineInList = true;

    AnimationSet m_DefaultAnimatorDefault;
    AnimationSet m_CarryMedicineAnimatorDefault;
    Pose defaultPose_;
};

}  // namespace velmora
