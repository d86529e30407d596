#pragma once

#include "patients/surgery/OperationTreatment.h"
#include "patients/surgery/PatientOperation.h"

namespace velmora {

class ChildDentistManager;
class DentistOperation;
class Recept;

/// The child's dentist chair: what the treatment uses is handed over here, each kind laid out in its own place,
/// until the dentist's station takes it. It is open, and can be served, only while a child sits in it.
class DentistOperationTreatment final : public OperationTreatment {
public:
    DentistOperationTreatment() { m_StackItems = false; }

    /// By the child's severity; the first is the fallback.
    Required<Recept> m_Recept;
    /// The parent's spot beside the chair.
    Required<AiPatientActivitie> m_AiParentActivitie;

private:
    void OnOpened() override;
};

/// The dentist's station beside a child's chair. It calls the head pair to the chair, and once the child has been
/// treated, the child follows its parent, which pays three seconds later; then the next pair is called. A hard case
/// is treated as a simple one: it would otherwise keep the chair for ever.
class DentistOperation final : public OperatingStation {
public:
    static constexpr float kPayAfterSeconds = 3;
    static constexpr float kSettleSeconds = 2.7f;

    DentistOperation() { m_DiagnozeType = DiagnozeType::ChildTherapy; }

    Required<AiPatientActivitie> m_ChildActivitie;
    Required<AiPatientActivitie> m_ParentActivitie;
    Required<DentistOperationTreatment> m_DentistOperationTreatment;
    Required<ChildDentistManager> m_ChildDentistManager;

    void MovePatientToDiagnoze();

private:
    void OnFirstFrame() override;
    void OnServiceComplete() override;
};

}  // namespace velmora
