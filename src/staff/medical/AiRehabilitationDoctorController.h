#pragma once

#include <vector>

#include "staff/AiWorker.h"

namespace velmora {

class IPatientTreatment;
class MedicinePickUpPosition;
class NurseTreatment;
class Trash;

/// Takes the plaster off: for the first plaster bed whose patient waits, fetches one pair of scissors from the
/// dispenser and hands it over, a trip for each pair. It claims nothing, and bins a pair that is no longer wanted.
class AiRehabilitationDoctorController : public AiWorker {
public:
    enum class AiPatientReceiverStates {
        FindPatientInDiagnozeZone,
        TakeMedicine,
        GiveMedicineToPatient,
        Upgrade,
        DropMedicine,
    };

    AiRehabilitationDoctorController();

    Ref<MedicinePickUpPosition> m_MedicinePickUpPositions;
    /// The spots served, in search order.
    std::vector<Ref<NurseTreatment>> m_NurseTreatment;
    Required<Trash> m_TrashBox;

    AiPatientReceiverStates state() const { return m_AiPacientReceiverStates; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void EnterParkedState() override { m_AiPacientReceiverStates = AiPatientReceiverStates::Upgrade; }

private:
    void FindPatientInDiagnozeZone();
    void TakeMedicine();
    void GiveMedicineToPatient();
    void DropMedicine();
    bool Healthy() const;

    IPatientTreatment* m_PatientTreatment = nullptr;
    Ref<Component> treatmentOwner_;
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    std::vector<IPatientTreatment*> m_PacientTreatmentList;
    AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::FindPatientInDiagnozeZone;
};

}  // namespace velmora
