#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "patients/agent/ActivitiesObjectEnum.h"

namespace velmora {

class AiPatientController;
class Animator;

/// Only a spot of the second type announces itself to the floor's registries.
enum class EnvironmentType { MedicineActivities, AdditionalActivities };

/// A place that one patient at a time occupies: a chair, a bed, a station's seat, a stretcher, a toilet.
class AiPatientActivitie : public Component {
public:
    static inline Event<AiPatientActivitie&> OnAdditionalAcitivitieActive;

    ActivitiesObjectEnum m_InteractiveObjectName{};
    EnvironmentType m_EnvironmentType = EnvironmentType::MedicineActivities;
    /// Where the patient stops and which way it faces; its clips take it from there onto the seat.
    Required<Transform> m_StartInteractivePosition;
    Ref<Transform> m_WaitingPositionForUnusuableObject;
    Ref<Transform> m_ReceptSpotLabel;
    Ref<Animator> m_Animator;
    Ref<GameObject> m_HardPacientParticals;

    /// Occupies or reserves the spot.
    void EnvironmentUsingStarts(AiPatientController& patient);
    void EnvironmentUsingFinish() { m_Aicontroller = nullptr; }
    bool IsUsed() const { return m_Aicontroller.get() != nullptr; }
    AiPatientController* occupant() const { return m_Aicontroller; }

    /// A spot out of use keeps its next patient waiting beside it.
    void ItemUsuable(bool unusable) { m_IsItemUnusable = unusable; }
    bool IsItemUnusable() const { return m_IsItemUnusable; }

    /// Both do nothing on a spot that has no animator, or no such effect.
    void Trigger(std::string_view trigger) const;
    void ShowHardCaseEffect(bool shown) const;

private:
    void OnFirstFrame() override;

    Ref<AiPatientController> m_Aicontroller;
    bool m_IsItemUnusable = false;
};

using SpotList = std::vector<Ref<AiPatientActivitie>>;

/// The first spot that has been bought and is not in use, or none.
AiPatientActivitie* FirstFreeSpot(const SpotList& spots);

}  // namespace velmora
