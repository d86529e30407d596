#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "patients/stations/IMedicineMachine.h"

namespace velmora {

class Animator;
class MedicineHolder;
class Mover;
struct SpetcialUpgrade;

/// The player at work: standing at the reception desk or a station, they serve its patient, posed and with its tools.
class ClientService : public Component {
public:
    struct DiagnozeItemList {
        DiagnozeType m_DiagnozeType;
        /// The tools in the player's hands.
        std::vector<Ref<GameObject>> m_ListObject;
        /// Poses, of which one is picked at random.
        std::vector<AnimationSet> m_AnimationOverride;
    };

    float m_ClientServiceSpeed = 1;
    Required<Mover> m_Mover;
    Required<MedicineHolder> m_MedicineHolder;
    Required<Animator> m_Animator;
    /// The carrying set that comes back after a service.
    AnimationSet m_HoldMedicineAnimOvveride;
    std::vector<DiagnozeItemList> m_Items;

    void SetWorkingSpeed(float speed) { m_ClientServiceSpeed = speed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Attend(IMedicineMachine& station);
    void Serve(IMedicineMachine& station);
    void StopServing(IMedicineMachine& station);
    void ShowDiagnozeItems(DiagnozeType kind, bool show);
    void OvverideAnimation(DiagnozeType kind);
    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost);
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost);

    AnimationSet m_HoldMedicineAnimDefaultOvveride;
    std::vector<DiagnozeItemList> m_ItemsDefault;
    bool m_IsActivated = false;
};

}  // namespace velmora
