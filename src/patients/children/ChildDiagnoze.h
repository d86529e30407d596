#pragma once

#include <vector>

#include "patients/stations/NeedLabels.h"
#include "patients/stations/ServiceStation.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class ChildDiagnoze;
class ChildDiagnozeManager;
class Recept;

/// The examination corner's first step: the child is handed what its examination needs, and then the station opens.
class ChildDiagnozeTreatment final : public TreatmentSpot {
public:
    ChildDiagnozeTreatment() { m_PatientTreatmentType = PatientTreatmentType::Music; }

    /// What the examination needs; the first is the fallback.
    Required<Recept> m_Recept;
    Required<ChildDiagnoze> m_ChildDiagnoze;

private:
    void OnOpened() override;
    Routine LastHealhPacient() override;
};

/// The diagnosis station of the children's corner. Once served, a child who needs the children's pill goes to a
/// chair and every other child to a clean bed, with its parent on the chair beside it; while none is free, the pair
/// keeps the corner under a label, and the station calls nobody else.
class ChildDiagnoze final : public ClockStation {
public:
    struct ChairList {
        Ref<AiPatientActivitie> m_PatientChairActivitie;
        Ref<AiPatientActivitie> m_ParentChairActivitie;
    };
    struct BedList {
        Ref<CleaningBed> m_CleaningBed;
        Ref<AiPatientActivitie> m_PatientBedActivitie;
        Ref<AiPatientActivitie> m_PatientChairActivitie;
    };

    std::vector<ChairList> m_WaitingMedicinePositions;
    std::vector<BedList> m_BedList;
    /// The chairs' and beds' prescriptions, simple and hard.
    Required<Recept> m_Recept;
    /// The corner's parent and child spots.
    Required<AiPatientActivitie> m_PatientActivitie;
    Required<AiPatientActivitie> m_PatientChildActivitie;
    Required<ChildDiagnozeTreatment> m_ChildDiagnozeTreatment;
    Required<ChildDiagnozeManager> m_ChildDiagnozeManager;
    LabelEnum m_LabelEmtyBedEnum = LabelEnum::NeedBedLabel;
    Required<Transform> m_NeedBedLabelPosition;

    void ActivateDiagnoze() { Open(); }
    /// Calls the head pair to the corner.
    void MovePatientToDiagnoze();
    void ActivateLabel() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnServiceComplete() override;

    /// The first free chair, or clean bed, claimed for the child.
    AiPatientActivitie* FreeChair(AiPatientController& child, Ref<AiPatientActivitie>& parentChair) const;
    AiPatientActivitie* FreeBed(AiPatientController& child, Ref<AiPatientActivitie>& parentChair) const;
    Routine SeatPair(Ref<AiPatientController> parent, Ref<AiPatientController> child, bool inChair);

    NeedPlace m_EmptyBed;
};

/// A child's chair or bed, where it is given what was prescribed with its parent beside it. The parent pays for the
/// child, and both leave, a while after the heal.
class ChildInChairPacientTreatment final : public TreatmentSpot {
public:
    /// The parent's chair beside it.
    Required<AiPatientActivitie> m_AiParentActivitie;
    float m_EndActionDelayTime = 2;
    /// A chair, not a bed.
    bool m_InChair = true;

private:
    Routine LastHealhPacient() override;
};

}  // namespace velmora
