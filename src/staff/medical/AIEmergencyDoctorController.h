#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "production/items/MedicineType.h"
#include "staff/AiWorker.h"

namespace velmora {

class DiagnozeArea;
class MedicinePickUpPosition;
class Trash;

/// Gives first aid: claims a first-aid station whose patient waits, fetches the one medicine it asks for from its
/// dispenser, and hands it over. It carries one item a trip, and bins what nobody needs any more.
class AIEmergencyDoctorController : public AiSavingWorker {
public:
    enum class AiPatientReceiverStates {
        FindPatientInDiagnozeZone,
        TakeMedicine,
        GiveMedicineToPatient,
        Upgrade,
        DropMedicine,
    };

    AIEmergencyDoctorController();

    AnimationSet m_DefaultOverrideController;
    AnimationSet m_HoldMedicineAnimOverride;
    /// The emergency medicines' dispensers.
    std::vector<Ref<MedicinePickUpPosition>> m_MedicinePickUpPositionsList;
    /// In search order.
    std::vector<Ref<DiagnozeArea>> m_DiagnozeAreaList;
    Required<Trash> m_TrashBox;

    AiPatientReceiverStates state() const { return m_AiPacientReceiverStates; }
    DiagnozeArea* area() const { return m_DiagnozeArea; }

protected:
    void OnPhysicsStep() override;
    void EnterParkedState() override { m_AiPacientReceiverStates = AiPatientReceiverStates::Upgrade; }

private:
    void FindPatientInDiagnozeZone();
    void TakeMedicine();
    void GiveMedicineToPatient();
    void DropMedicine();

    /// The first active station in the list that no doctor has claimed and, if given, needs that medicine.
    DiagnozeArea* Unclaimed(const MedicineType* need) const;
    /// The station's medicine has gone in, from anyone, or its stretcher has gone.
    bool Served() const;
    void Claim(DiagnozeArea& station);
    void TargetBin();
    void Hold(bool holding);

    Ref<DiagnozeArea> m_DiagnozeArea;
    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    MedicineType m_MedicineType{};
    AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::FindPatientInDiagnozeZone;
};

}  // namespace velmora
