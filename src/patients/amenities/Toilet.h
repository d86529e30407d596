#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientActivitie;
class ClientPayMoney;
class Label;
class Medicine;
class RugPlane;
class ToiletParentActivitie;

/// A toilet: each use pays, and after a few it closes until someone brings paper.
class Toilet : public Component {
public:
    Required<AiPatientActivitie> m_AiPatientActivitie;
    /// Only on floors with children.
    Ref<ToiletParentActivitie> m_ToiletParentActivitie;
    Ref<Transform> m_ParentMoneyPayPosition;
    Required<Transform> m_MoneyPayPosition;
    Required<ClientPayMoney> m_ClientPayMoney;
    /// A roll lasts for at least the first number of uses, and for fewer than the second.
    int m_MinUsableObject = 3;
    int m_MaxUsableObject = 5;
    Required<GameObject> m_ToiletPaper;
    Required<Collider> m_BoxCollider;
    Required<RugPlane> m_RugPlane;
    Required<Transform> m_AiMovePosition;
    LabelEnum m_LabelEnum = LabelEnum::NeedToiletPaperLabel;
    Required<Transform> m_LabelPosition;

    /// One use; an event of the toilet's own clip.
    void IncreaseUsingCount();
    void NeedToiletPaperActivation();
    bool IsNeededToiletPaper() const { return m_NeedToilet; }
    /// Takes over a roll that has left its carrier's stack.
    void GiveToiletPaper(Medicine& paper);

    /// A cleaner's claim, which lasts until the refill.
    void IsComingNurse(bool coming) { m_IsComingNurse = coming; }
    bool IsClaimed() const { return m_IsComingNurse; }
    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }
    void ActivateRugPlane();

private:
    void OnCreate() override;

    void SetUsableObjectIndex();
    void AskForPaper(bool needed);

    Ref<Label> m_Label;
    int m_HowMuchUsedObject = 0;
    int m_UsableObjectIndex = 0;
    bool m_NeedToilet = false;
    bool m_IsComingNurse = false;
};

}  // namespace velmora
