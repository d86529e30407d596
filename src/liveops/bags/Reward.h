#pragma once

#include "core/progression/IUnlock.h"
#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class Label;
class RewardAnimation;
class RewardLabel;

enum class RewardTypes { BagReward };

/// A bag of notes in the world, a progression step that is free: once offered it stands there for good, and shows
/// again a while after each time it is taken. Its object is the bag, and the trigger volume by which the player
/// reaches it.
class Reward : public Component, public IUnlock {
public:
    static constexpr const char* kTag = "Reward";

    RewardTypes m_RewardType = RewardTypes::BagReward;
    LabelEnum m_LabelEnum = LabelEnum::RewardBagLabel;
    /// Where the label stands.
    Required<Transform> m_LabelPosition;
    Required<RewardAnimation> m_RewardAnimation;

    bool IsUnlcokedArea() const override { return m_IsUnlocked; }
    bool IsPurchareObjectActive() const override { return m_IsUnlocked; }
    /// The bag is free: the cost is ignored.
    void ActivatePurchare(int cost, bool onStart) override;
    void UnlockObject() override;
    void DebugUnlockObject() override { UnlockObject(); }

    /// Shows the bag and its label, unless the HUD button stands in for the world's bags.
    void RewardActivation();
    /// The bag has been taken: it hides, and shows again later.
    void DiActivateReward();

    void ActivateRewardButton();
    void DisableRewardButton();

    RewardTypes ReturnRewardType() const { return m_RewardType; }
    bool IsRewardSpawned() const { return m_IsSpawned; }
    RewardLabel* ReturnRewardLabel() const { return m_RewardLabel; }

private:
    void OnCreate() override;

    void ActivateReward();

    Ref<Label> m_Label;
    Ref<RewardLabel> m_RewardLabel;
    bool m_IsSpawned = false;
    bool m_IsUnlocked = false;
};

}  // namespace velmora
