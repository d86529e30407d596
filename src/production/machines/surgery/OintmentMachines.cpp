/*
 * Runs the arrival of ingredients at the dressing machine. An arriving kind is looked up in the
 * animation list, its model is shown, and work is asked for at once, except for a bandage roll,
 * which first plays the tool box and roll show. Each roll reserves a landing model for the batch,
 * and Reopen frees them again.
 */
#include "production/machines/surgery/OintmentMachines.h"

#include "engine/Gameplay.h"

namespace velmora {
namespace {

/// Long enough for the rolls of the tool box to have jumped in.
constexpr float kRollShowSeconds = 2.4f;
constexpr float kToolBoxShown = 1;
constexpr float kToolBoxShrink = 0.5f;
constexpr float kRollSpacing = 0.4f;
constexpr float kRollJump = 0.8f;
constexpr float kRollJumpPower = 2;

}  // namespace

void OperationBandageMachine::OnArrived(MedicineType kind) {
    const auto entry = std::ranges::find(m_MedicineAnimationList, kind, &MedicineAnimationList::m_MedicineType);
    // Without an entry nothing asks for the start: every recipe kind needs one.
    if (entry == m_MedicineAnimationList.end()) return;
    if (entry->m_MedicineObject) entry->m_MedicineObject->SetActive(true);
    if (kind != MedicineType::OperationBandage_Ingridient_Bandage) {
        StartMachineWorking();
        return;
    }
    ShowRolls();
    // Roll number five sets off after 4 x 0.4 = 1.6 seconds and lands 0.8 later, at 2.4, just as
    // the start is asked for. Check this wait when the spacing, the jump time or the number of
    // rolls changes.
    After(kRollShowSeconds, [this] { StartMachineWorking(); });
}

void OperationBandageMachine::ShowRolls() {
    if (m_ToolBox) {
        Transform& box = *m_ToolBox;
        box.SetLocalScale(Vec3(1));
        m_ToolBox->SetActive(true);
        // A shrink still running from an earlier arrival would fight the new one over the scale.
        tween::Kill(box);
        tween::Scale(box, 0, kToolBoxShrink).SetDelay(kToolBoxShown).OnComplete([box = Ref(*m_ToolBox)] {
            if (box) box->SetActive(false);
        });
    }
    float delay = 0;
    for (const Ref<GameObject>& roll : m_BandageIngridients) {
        if (!roll) continue;
        roll->SetActive(true);
        const auto target = std::ranges::find(m_BandageAnimation, false, &BandageIngridientAnimation::m_IsPicked);
        if (target == m_BandageAnimation.end() || !target->m_BandageIngridientAnimation) continue;
        // Reserved now rather than on landing, so that the next roll in this loop finds a
        // different model.
        target->m_IsPicked = true;
        Transform& body = *roll;
        // The resting pose is read before the jump moves the roll, so that the landing can hide it
        // and put it back for the next batch.
        const Vec3 from = body.position();
        const Quat facing = body.rotation();
        Transform& landing = *target->m_BandageIngridientAnimation;
        tween::Kill(body);
        tween::Jump(body, landing.position(), kRollJumpPower, 1, kRollJump)
            .SetEase(Ease::OutSine)
            .SetDelay(delay)
            .OnComplete([roll, landing = Ref(landing), from, facing] {
                if (landing) landing->gameObject().SetActive(true);
                if (!roll) return;
                roll->SetActive(false);
                roll->SetPosition(from);
                roll->SetRotation(facing);
            });
        delay += kRollSpacing;
    }
}

void OperationBandageMachine::Reopen() {
    // Without this the next batch would find each used model still taken, and its rolls would not
    // jump.
    for (BandageIngridientAnimation& model : m_BandageAnimation) model.m_IsPicked = false;
    ProductionMachine::Reopen();
}

}  // namespace velmora
