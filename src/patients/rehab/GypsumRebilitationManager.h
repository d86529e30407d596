#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "patients/stations/WaitingRoom.h"

namespace velmora {

class ArmRebilitation;
class LegRebilitation;
class RebilitationTreatment;
class Recept;
class YogaRebilitation;

/// A place where one patient trains, with the stations there; any of them may be missing.
struct RebilitiationPos {
    Ref<AiPatientActivitie> m_AiPatientActivitie;
    Ref<ArmRebilitation> m_ArmRebilitation;
    Ref<LegRebilitation> m_LegRebilitation;
    Ref<YogaRebilitation> m_YogaRebilitation;
};

/// The plaster room and the gym. Patients come up in the elevator with a limb in plaster and lie in a plaster bed, or
/// wait on a chair for one; once the plaster is off they train at a free position, and then leave. Each free bed is
/// filled as soon as it is free or bought: by the first waiting patient, or else by a newcomer. Its diseases are the
/// first unlocked of `m_DeseasesTypes` in random order, else Scissors, and half of its patients are hard cases.
class GypsumRebilitationManager : public Component, public WaitingRoom {
public:
    GypsumRebilitationManager() : WaitingRoom(static_cast<Component&>(*this)) {}

    std::vector<RebilitiationPos> m_RebilitationPositions;
    /// The plaster beds, each with the relay of its plaster-removal spot.
    SpotList m_PacientDiagnozeZone;
    std::vector<Ref<RebilitationTreatment>> m_RebilitationTreatment;
    Required<Recept> m_Recep;

    void SpawnCLients() { ActivateSpawn(); }
    /// The first plaster bed that has been bought and is free, or none.
    AiPatientActivitie* ReturnEmptyBed() const { return FirstFreeSpot(m_PacientDiagnozeZone); }
    /// A free training position, chosen at random, or none.
    RebilitiationPos* ReturnChairFreeAcitivieWaitingMedicine();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Routine ActivateClients() override;
    PatientType ReturnDeseasesType() override;
    Transform& Entrance() const override;
    Transform& Exit() const override;

    /// Sends the patient to that bed and starts its plaster's removal.
    void SeatInBed(AiPatientController& patient, AiPatientActivitie& bed, bool walking);
    Routine ActivateGypsumRemoveSpot(Ref<AiPatientController> patient);
    Routine MoveIntoDiagnoze();
    Routine CheckFreeRebilitationPosition(Ref<AiPatientController> patient);
    Routine ActivateRebilitationSpot(Ref<AiPatientController> patient, RebilitiationPos position);
    void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);
};

}  // namespace velmora
