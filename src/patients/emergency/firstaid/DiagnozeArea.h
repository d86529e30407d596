#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "patients/prescriptions/MedicineCost.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;
class Animator;
class ClientPayMoney;
class Label;
class MedicalStretcherController;
class Medicine;
class RugPlane;

/// The first-aid station beside a parking slot. Its object is on while a stretcher is parked there.
class DiagnozeArea : public Component {
public:
    /// One kind of first aid: what is asked for, and how giving it looks.
    struct FirstAid {
        MedicineType m_MedicineType{};
        LabelEnum m_LabelEnum{};
        Ref<GameObject> tool;
        std::string trigger;
    };

    static inline Event<DiagnozeArea&> m_AddDiagnozeAreaToList;

    /// A patient whose need is not listed gets the first.
    std::vector<FirstAid> firstAids;
    std::vector<MedicineCost> m_MedicineCosts;
    Required<Transform> m_LabelPosition;
    /// Where the medicine flies to.
    Required<Transform> m_MedicineHolder;
    Required<Transform> m_AiMovePosition;
    Required<Animator> m_Animator;
    Required<RugPlane> m_RugPlane;
    Required<ClientPayMoney> m_ClientPayMoney;

    void ActivateDiagnozeArea(AiPatientActivitie& stretcher);
    void DisableDiagnozeArea();

    MedicineType ReturnNeededMedicineType() const { return firstAids.at(index).m_MedicineType; }
    bool IsMedicineUsed() const { return m_IsMedicineUsed; }
    /// The stretcher parked here last, which stays the one treated here until the next is parked; or none.
    MedicalStretcherController* ReturnPatientStretcher() const;
    /// Takes over an item that has left its carrier's stack.
    void TreatPatient(Medicine& medicine);

    /// An emergency doctor's claim, which lasts until the stretcher is taken away.
    void SetIsAiDoctorTaked(bool claimed) { m_IsAiDoctorTaked = claimed; }
    bool IsAiDoctorTaked() const { return m_IsAiDoctorTaked; }
    Transform& ReturnAiMovePosition() const { return *m_AiMovePosition; }

    void ActivateRugPlane();
    void DiActivateRugPlane();

private:
    void OnCreate() override;
    void OnFirstFrame() override { m_AddDiagnozeAreaToList.Raise(*this); }

    AiPatientController& patient() const;
    MedicalStretcherController& stretcher() const;
    void StartFirstAid();
    void UpdateCost(MedicineType type);
    // The events of each first-aid clip.
    void ActivatePatientFirstHelpAnim();
    void DisableMedicineObject();

    std::vector<Ref<Label>> m_Label;  // One for each kind of first aid.
    Ref<AiPatientActivitie> m_PatientActivitie;
    std::size_t index = 0;
    int m_Cost = 0;
    bool m_IsMedicineUsed = false;
    bool m_IsAiDoctorTaked = false;
};

}  // namespace velmora
