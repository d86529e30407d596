#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "patients/agent/PatientPools.h"
#include "patients/beds/StretcherBed.h"
#include "patients/stations/NeedLabels.h"
#include "patients/surgery/OperationTreatment.h"
#include "patients/surgery/PatientOperation.h"

namespace velmora {

class AiMedicalStretcherSpawner;
class AiPatientChildReceiverSpawner;
class ChildBirthOperation;
class FirstPatientPickChildBorn;
class LifeMonitor;
class OperationChildBirthTreatment;

/// The blanket colours of the births in progress: no two hold one colour, which ties each mother to her baby.
class ChildBirthManager : public SingletonBase<ChildBirthManager> {
public:
    std::vector<MedicineType> m_ChildBlankets;

    bool IsBlanketUsed(MedicineType type) const;
    void AddBlanket(MedicineType type) { m_ChildBlankets.push_back(type); }
    /// The first entry of the colour; nothing when it is not held.
    void RemoveBlanket(MedicineType type);
};

/// The mothers-to-be, who come up in the elevator expecting.
class AiWomenCharacterSpawner : public Component, public PatientPool {
public:
    AiWomenCharacterSpawner() : PatientPool(Order::Random) {}

private:
    void OnCreate() override { Stock(); }
};

class EmptyChildBirdBed;

/// Brings the mothers up on stretchers, each pushed by a porter to the birth bed that asked for her. Requests made
/// together are served 5 s apart. One per floor.
class AiChildBirthPatientSpawner : public Component {
public:
    static constexpr float kArrivalSpacing = 5;

    Required<AiPatientChildReceiverSpawner> m_AiPatientReceiverSpawner;
    Required<AiMedicalStretcherSpawner> m_AiMedicalStretcherSpawner;
    Required<AiWomenCharacterSpawner> m_AiPatientCharacterSpawner;
    /// What the mothers come with; the first is the fallback.
    std::vector<PatientType> m_DeseasesTypes;

    void SpawnOperatingPatient(EmptyChildBirdBed& bed);
    PatientType ReturnDeseasesType();

private:
    void Arrive(EmptyChildBirdBed& bed);

    float delay = 0;
};

/// A birth bed. It asks for a mother on its first frame and whenever it is free again; once she lies in it and a ward
/// bed is promised to her, and a blanket colour is free, her blanket is prescribed at the pre-birth spot.
class EmptyChildBirdBed : public StretcherBed {
public:
    std::vector<Ref<LifeMonitor>> m_LifeMonitor;
    Required<OperationChildBirthTreatment> m_OperationTreatment;
    Required<ChildBirthOperation> m_ChildBirthOperation;
    LabelEnum m_LabelEmtyBedEnum = LabelEnum::NeedBedLabel;
    Required<Transform> m_NeedBedLabelPosition;
    /// Found when created, unless set.
    Ref<AiChildBirthPatientSpawner> m_AiOperatingPatientSpawner;

    void ActivateEmptyBed();
    void AiComing(bool coming) { m_IsAiComing = coming; }
    bool IsAiComing() const { return m_IsAiComing; }
    Transform& ReturnMovePosition() const { return *m_AiMovePosition; }
    AiPatientActivitie& ReturnPacientActivitie() const { return *m_AiPatientActivitie; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLaidIn(AiPatientController& patient) override;
    Routine Prescribe(Ref<AiPatientController> mother);
    void SwitchMonitors(bool on) const;

    NeedPlace m_EmptyBed;
    bool m_IsAiComing = false;
};

/// Where the mother is handed her blanket, which is kept for the birth.
class OperationChildBirthTreatment final : public OperationTreatment {};

/// The birth station: served by the work of the player or the operating-room doctor. The mother pays, and her
/// newborn and she are laid on stretchers for the crib and the recovery bed; once both have been taken away, the birth
/// bed asks for the next mother.
class ChildBirthOperation final : public OperatingStation {
public:
    static constexpr float kStretcherLift = 0.7f;

    ChildBirthOperation() { m_DiagnozeType = DiagnozeType::Operation; }

    Required<AiPatientActivitie> m_PaTientActivitie;
    Required<Transform> m_MedicalStretcherSpawnPosition;
    Required<Transform> m_ChildBornStretcherSpawnPosition;
    Required<EmptyChildBirdBed> m_EmptyChildBirthBed;
    /// Found when created, unless set.
    Ref<AiMedicalStretcherSpawner> m_MedicalStretcherSpawner;
    Ref<AiBornChildCharacterSpawner> m_BornChildCharacterSpawner;
    /// Shows the player, the first time, where the newborn and where the mother are taken.
    Ref<FirstPatientPickChildBorn> m_FirstPatientPickChildBorn;

    void SetChildMedicineType(MedicineType type) { m_MedicineType = type; }
    MedicineType childMedicineType() const { return m_MedicineType; }

private:
    void OnCreate() override;
    void OnServiceComplete() override;
    Routine Deliver(Ref<AiPatientController> mother);

    MedicineType m_MedicineType = MedicineType::Blanket;
};

}  // namespace velmora
