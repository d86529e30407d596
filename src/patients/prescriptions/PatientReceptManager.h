#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class IShowUI;

/// Rides on the player, and shows only the nearest open prescription.
class PatientReceptManager : public Component {
private:
    void OnEnable() override;
    void OnUpdate() override;

    void AddToList(IShowUI& item);
    IShowUI* Nearest() const;

    std::vector<Ref<IShowUI>> m_PatientTreatmentList;
    Ref<IShowUI> m_SelectedPatientTreatment;
};

}  // namespace velmora
