#pragma once

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Text;
}
class Reward;

/// The world label of a cash bag: the sum it pays, and the one button with which the player standing by takes it,
/// for a ticket when the wallet can spare one, else for an ad.
class RewardLabel : public Component {
public:
    /// Where the bag's icons start, and whether a ticket paid for it.
    static inline Event<Transform&, bool> m_ActivateRewardBag;
    static inline Event<RewardLabel&> m_AddToList;

    Ref<Reward> m_Reward;
    Required<GameObject> m_WatchAdButton;
    Required<GameObject> m_TicketButton;
    Required<ui::Text> m_Text;

    /// One of the two buttons pops in, unless one is shown already.
    void ActivateButton();
    void DisableButton();
    bool IsButtonShown() const { return m_Activated; }

    void GiveRewardBagUseTicked();
    void GiveRewardBagWatchAD();

    void SetText(int value);
    void SetReward(Reward& bag);

private:
    void OnFirstFrame() override { m_AddToList.Raise(*this); }

    void GiveReward(bool ticketUsed);

    Ref<GameObject> m_ActiveButton;
    bool m_Activated = false;
};

}  // namespace velmora
