#pragma once

#include <vector>

#include "patients/stations/ServiceStation.h"
#include "patients/stations/WaitingRoom.h"

namespace velmora {

class PacientTreatment;
class Recept;

/// The doctor's office, where a floor's first patients get their prescriptions. A simple case goes on to a
/// treatment chair; a hard one to a ward bed or, with none free, to the office's own couch.
class DoctorDiagnozeManager : public WorkStation, public WaitingRoom {
public:
    DoctorDiagnozeManager() : WaitingRoom(static_cast<Component&>(*this)) {}

    Required<AiPatientActivitie> m_PacientDiagnozeZone;
    Required<AiPatientActivitie> m_WithHardDeseasesPacientZone;
    SpotList m_WaitingMedicinePositions;
    std::vector<Ref<PacientTreatment>> m_PacientTreamentList;
    Required<Transform> m_ClientSpawnPosition;
    Required<Recept> m_Recep;
    Required<Label> m_NeedChairLabel;

    /// A service has been completed here.
    bool IsFirstClient() const { return m_FirstClient; }

    void EnableCostumerServiceTimerImage() override;
    void DisableCostumerServiceTimerImage() override;
    bool CanSetDiagnozePatient(float serviceSpeed) const override { return elapsed() >= serviceSpeed; }

private:
    void OnEnable() override;

    Routine ActivateClients() override;
    std::size_t ReturnSpawnPatientCount() const override;
    PatientType ReturnDeseasesType() override;
    Transform& Entrance() const override { return *m_ClientSpawnPosition; }
    Transform& Exit() const override { return *m_ClientSpawnPosition; }

    bool CanServe() override;
    void OnServiceComplete() override;

    AiPatientController& deskPatient() const;
    Routine ActivateDiagnozeLabel();
    Routine MoveIntoDiagnoze();
    Routine MovePacientIntoBad(Ref<AiPatientController> patient);
    void SendToTreatment(AiPatientController& patient, AiPatientActivitie& spot);
    void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);

    int m_HowMuchSpawnedHardPatient = 0;
    bool m_FirstClient = false;
    bool m_WaitingForFreeBad = false;
};

}  // namespace velmora
