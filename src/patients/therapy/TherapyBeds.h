#pragma once

#include <vector>

#include "patients/stations/BedRoom.h"

namespace velmora {

class CleaningBed;
class TherapyQueue;

/// A bed of the therapy or the sleep room. Whoever needs a paint set goes on to the art room's queue, whoever needs
/// a blue vinyl to the music room's; each room treats the rest in its own way.
class TherapyBedStation : public BedStation {
public:
    Required<TherapyQueue> m_MusicTherapyManager;
    Required<TherapyQueue> m_ArtTherapyManager;

    void ActivateTherapy() { Open(); }

protected:
    using BedStation::BedStation;

    /// What the room does with a patient whom no queue takes.
    virtual void TreatHere(AiPatientController& patient) = 0;

private:
    void OnServiceComplete() override;
    Routine FindFreeWaitingTherapyChair(Ref<AiPatientController> patient, Ref<TherapyQueue> queue);
};

/// A therapy room's bed: three therapy-medicine patients in ten are healed at once, and counted as healed for the
/// emergency-call event; the others wait on a chair for their medicine.
class TherapyDiagnoze final : public TherapyBedStation {
public:
    TherapyDiagnoze();

private:
    void TreatHere(AiPatientController& patient) override;
};

/// A sleep room's bed: the patient is prescribed sleeping pills and sent to the first clean sleep bed.
class SleepingTherapy final : public TherapyBedStation {
public:
    SleepingTherapy();

    /// At the same index as the sleep beds, each one's mess.
    std::vector<Ref<CleaningBed>> m_CleaningBeds;

    /// The first sleep bed that is bought, free and clean, claimed for the patient; or none.
    AiPatientActivitie* ReturnBedFreeAcitivieWaitingMedicine(AiPatientController& patient) const;

private:
    void TreatHere(AiPatientController& patient) override;
    Routine FindFreeBed(Ref<AiPatientController> patient);
};

}  // namespace velmora
