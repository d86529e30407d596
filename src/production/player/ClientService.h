#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "patients/stations/IMedicineMachine.h"

namespace velmora {

class Animator;
class MedicineHolder;
class Mover;
class ReceptionDeskManager;
struct SpetcialUpgrade;

/// The player at work: standing at the reception desk or a station, they serve its patient, posed and with its tools.
class ClientService : public Component {
public:
    struct DiagnozeItemList {
        DiagnozeType m_DiagnozeType{};
        /// The tools in the player's hands.
        std::vector<Ref<GameObject>> m_ListObject;
        /// Poses, of which one is picked at random.
        std::vector<AnimationSet> m_AnimationOverride;
    };

    /// Service per second.
    float m_ClientServiceSpeed = 1;
    Required<Mover> m_Mover;
    Required<MedicineHolder> m_MedicineHolder;
    Required<Animator> m_Animator;
    /// The carrying set that comes back after a service.
    AnimationSet m_HoldMedicineAnimOvveride;
    std::vector<DiagnozeItemList> m_Items;

    void SetWorkingSpeed(float speed) { m_ClientServiceSpeed = speed; }

    void ActivateDiagnozeItems(DiagnozeType kind) { ShowDiagnozeItems(kind, true); }
    void DiActivateDiagnozeItems(DiagnozeType kind) { ShowDiagnozeItems(kind, false); }
    /// Switches to one of the kind's poses, picked at random.
    void OvverideAnimation(DiagnozeType kind);
    /// Brings the carrying set back if there is something to carry; else the current set stays.
    void IsHoldAnimChange();

    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost);
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost);
    /// Puts the boost's poses in place of the station poses of the same kinds.
    void ChangeSpetcialAnimation(const SpetcialUpgrade& boost);

    bool IsServing() const { return m_IsActivated; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Attend(IMedicineMachine& station);
    void Serve(IMedicineMachine& station);
    /// Hands free again; the tools stay out only when `keepTools`.
    void StopServing(IMedicineMachine& station, bool keepTools);
    void ShowDiagnozeItems(DiagnozeType kind, bool show);

    AnimationSet m_HoldMedicineAnimDefaultOvveride;
    std::vector<DiagnozeItemList> m_ItemsDefault;
    Ref<ReceptionDeskManager> m_ReceptionDesk;
    Ref<IMedicineMachine> m_MedicineDiagnoze;
    bool m_IsActivated = false;
};

}  // namespace velmora
