#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "patients/emergency/MedicalStretcherType.h"
#include "production/items/MedicineType.h"

namespace velmora {

class Animator;
class DiagnozeZoneManager;
class MedicalStretcherController;
class SplineFollower;

/// One car of the fleet. It drives its route, waits at the bay until a first-aid slot can be promised, unloads a
/// patient for it and drives on.
class Ambulance : public Component {
public:
    enum class AmbulanceStateController { Drive, SpawnPatient };

    Required<SplineFollower> m_SplineFollower;
    /// Its "SpawnPatient" clip must end with "UnParrentMedicalStretcher".
    Required<Animator> m_Animator;
    Required<Transform> m_MedicalStretcherSpawnPosition;
    float m_MovingSpeed = 6;
    /// The share of the route at which it unloads.
    float m_PatientSpawnPosition = 0.5f;

    /// It stands still while anything of these layers, other than itself, is in a sphere ahead.
    LayerMask m_WhoCheck = 0;
    Required<Transform> m_PositionCheckAmbulance;
    float m_CheckAmbulanceRadius = 1;
    /// The share of the route from which it keeps a longer distance.
    float m_AmbulanceBiggerDistanceCheckPosition = 1;

    /// The diseases of patients on purple stretchers, and on all others; the earliest medicine first.
    std::vector<MedicineType> m_PurpleMedicineTypes;
    std::vector<MedicineType> m_PinkMedicineTypes;

    /// One frame on the road; nothing while it is parked or unloading.
    void Drive();
    void SetActiveAmbulance();
    void DiActivateAmbulance();
    bool IsAmbulanceFree() const { return m_IsAmbulanceFree; }

private:
    void OnCreate() override;

    bool IsBlocked() const;
    void ActivateSpawnCostumer();
    void UnParrentMedicalStretcher();
    const std::vector<MedicineType>& ReturnNeededMedicineList(MedicalStretcherType kind) const;

    AmbulanceStateController m_AmbulanceStateController = AmbulanceStateController::Drive;
    Ref<DiagnozeZoneManager> m_DiagnozeZoneManager;
    Ref<MedicalStretcherController> unloading_;
    bool m_IsAmbulanceFree = true;
    bool m_IsPacientSpawned = false;
};

}  // namespace velmora
