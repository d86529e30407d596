#pragma once

#include <vector>

#include "patients/stations/BedRoom.h"

namespace velmora {

class CleaningBed;

/// An ultrasound bed. After the examination one patient in ten is healed at once and pays a fee, which the
/// emergency-call event does not hear of; the others are prescribed a medicine and sent to a chair to wait for it.
class UltraSoundDiagnoze final : public BedStation {
public:
    UltraSoundDiagnoze();

    void ActivateUltraSoundDiagnoze() { Open(); }

private:
    void OnServiceComplete() override;
};

/// A brain scanner. Every patient is prescribed, pays at the scanner, and is sent on to a clean ward bed, where the
/// bed's own treatment takes over once the patient lies in it.
class BrainScanTherapy final : public BedStation {
public:
    BrainScanTherapy();

    /// The ward beds, and at the same index, each one's mess.
    SpotList m_PatientBedList;
    std::vector<Ref<CleaningBed>> m_CleanbedList;

    void ActivateTherapy() { Open(); }
    /// The first ward bed that is bought, free and clean, claimed for the patient; or none.
    AiPatientActivitie* ReturnFreeBed(AiPatientController& patient) const;

private:
    void OnServiceComplete() override;
    Routine FindFreeBed(Ref<AiPatientController> patient);
};

}  // namespace velmora
