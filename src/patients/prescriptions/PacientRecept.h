#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "patients/prescriptions/MedicineCost.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "presentation/labels/IShowUI.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class PacientReceptLabel;

/// A patient's own prescription, with its price and the card that shows it.
class PacientRecept : public Component, public IShowUI {
public:
    static inline Event<IShowUI&> m_AddToList;

    std::vector<MedicineCost> m_MedicineCosts;
    LabelEnum m_LabelEnum = LabelEnum::PacientRoom;
    Required<Transform> m_LabelPosition;

    /// Takes a copy and prices it; a later price upgrade does not change it.
    void ActivateRecept(const PacientTreatmentRecept& recept);
    void ActivateLabelUI();
    void UpdateReceptText();
    void IncreaseMedineGivedCount(MedicineType type);
    /// Finding it complete also ends the prescription.
    bool IsAllMedicineGived();

    PacientTreatmentRecept& ReturnPacientRecept() { return m_Recept; }
    int ReturnCost() const { return m_Cost; }
    bool IsReceptActivated() const { return m_IsReceptActivated; }
    /// The disease, which chooses the card's background.
    void SetMedicineTypeWasNeeded(MedicineType type) { m_MedicineType = type; }

    void CanShowRecept(bool allowed) { m_CanShowRecept = allowed; }
    void FollowPatient();
    void PlaceLabelAt(const Transform& point);
    PacientReceptLabel* ReturnLabelRecept() const { return m_PacientReceptLabel; }
    bool ReturnIsReceptActivated() const { return m_ReceptIsActivated; }

    void DisableLabel() override;
    void ActivateLabel() override;
    bool IsLabelActivate() const override { return m_IsReceptActivated; }
    bool CanShowReceptLabel() const override { return m_CanShowRecept; }
    Transform& ReturnTransform() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { m_AddToList.Raise(*this); }

    PacientTreatmentRecept m_Recept;
    Ref<PacientReceptLabel> m_PacientReceptLabel;
    MedicineType m_MedicineType{};
    int m_Cost = 0;
    bool m_IsReceptActivated = false;  // The prescription is not complete yet.
    bool m_ReceptIsActivated = false;  // Its card is shown.
    bool m_CanShowRecept = true;
};

}  // namespace velmora
