#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace velmora {

class AreaLock;
class IUnlock;
class Transform;
class UnlockableItem;

/// The kind of a step, which decides whether the guide line and the help button lead to it.
enum class ProgressionTags {
    PurchareObject,
    AdditionalUnlockObjects,
    UnlockWithKeyObjects,
    Tutorial,
    RewardBag,
    MedicineIntriduce,
    MedicineAddToList,
};

/// One step of a level.
struct ProgressLabel {
    ProgressionTags m_ProgressionTag{};
    Ref<UnlockableItem> m_UnlockPurchareArea;
    int m_Cost = 0;
    /// The floor's number times 1000, plus the step's place on the floor counted from 1.
    int progressId = 0;
    std::vector<Ref<UnlockableItem>> m_NeedToBeUnlocked;
};

/// An area that finishing a level opens: the step it then offers, and the sign that stands there until then.
struct AreaUnlockList {
    Ref<UnlockableItem> m_AreaUnlock;
    Ref<AreaLock> m_AreaLock;
};

struct ProgressionLevels {
    std::vector<ProgressLabel> m_ProgressionLabel;
    std::vector<AreaUnlockList> m_AreaUnlockList;
    bool m_LastLevel = false;
};

/// A step that the player is led to, and where it is; both may be none.
struct ProgressionObject {
    Ref<IUnlock> m_IUnlock;
    Ref<Transform> m_UnlockTransform;
};

}  // namespace velmora
