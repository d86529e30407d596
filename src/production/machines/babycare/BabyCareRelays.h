#pragma once

#include "production/machines/AnimationRelay.h"

namespace velmora {

class BlanketUpgradeMachine;
class ProductionMachine;

/// The blanket machine's two ingredients. While it works the second one changes shape, its weight rising from 0 to
/// 100 at 20 a second; a reset puts the weight back to 0 and ends the change.
class BlanketUpgradeMachineAnimationEvent final : public AnimationRelay {
public:
    static constexpr float kFullWeight = 100;
    static constexpr float kWeightPerSecond = 20;

    Required<ProductionMachine> m_BlanketUpgradeMachine;
    Required<GameObject> m_Ingridient1;
    Required<GameObject> m_Ingridient2;
    /// Its object shrinks along its height as the weight rises: the fabric is used up.
    Required<MeshRenderer> m_Ingridient2MeshRender;

    void ActivateBlenShapeKeyAnimation();
    void ResetBlendShapeKeysAnim();
    void DiActivateIngridient1();
    void DiActivateIngridient2();

    float weight() const { return weight_; }

private:
    void OnCreate() override;
    Routine ActivateBlendShapeKeysAnim(int run);
    void SetWeight(float weight);

    float weight_ = 0;
    /// Counts the changes begun; a change that finds itself overtaken, or reset, stops.
    int run_ = 0;
};

/// The sewing machine's cloth and thread, cleared away as it sews, and each blanket that it puts out.
class BlanketMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_SewingMachine;
    Objects m_Ingridiants;

private:
    void OnCreate() override;
};

/// The diaper machine's folded cloth, and each diaper that it puts out.
class DiaperMachineAnimationEvent final : public AnimationRelay {
public:
    Required<ProductionMachine> m_DiaperMachine;
    Required<GameObject> m_Ingridient1;

private:
    void OnCreate() override;
};

/// The milk machine's powder units and water, and each bottle that it fills.
class MilkBottleMachineAnimationEvents final : public AnimationRelay {
public:
    Required<ProductionMachine> m_MilkBottleMachine;
    Objects m_Ingridients1;
    Required<GameObject> m_Ingridients2;

private:
    void OnCreate() override;
};

}  // namespace velmora
