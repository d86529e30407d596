/*
 * Runs births in a cycle, from a mother's arrival to the departure of mother and child. A bed asks
 * the spawner for a mother, who comes by stretcher with a crew. Once she is laid in, the bed waits
 * for a promised recovery bed and a free blanket colour, then opens the operation. When that is
 * done, child and mother move onto stretchers, and the bed asks for its next mother after both
 * have been taken. The list of held colours is shared by the birth beds.
 */
#include "patients/birth/ChildBirth.h"

#include <algorithm>

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/LifeMonitor.h"
#include "presentation/tutorial/FirstPatientPickChildBorn.h"

namespace velmora {
namespace {

constexpr float kMoveOverSeconds = 1.5f;
// The child starts at 0 and lands after 1.5 seconds; the mother starts at 1 and lands after 2.5.
constexpr float kMotherAfterChildSeconds = 1;
/// The mother lies a little aside on her stretcher, as she is moved over from the bed.
constexpr Vec3 kMotherOnStretcher{0.75f, 0.25f, -0.2f};

/// Places a stretcher of that kind at the point, raised, closed to takers.
AiPatientActivitie& StretcherAt(AiMedicalStretcherSpawner& stretchers, MedicalStretcherType kind,
                                const Transform& point) {
    AiPatientActivitie& lying = stretchers.SpawnMedicalStretcher(kind);
    lying.transform().SetPosition(point.position() + kUp * ChildBirthOperation::kStretcherLift);
    lying.transform().SetRotation(point.rotation());
    lying.gameObject().SetActive(true);
    // MoveOnto opens it again after the landing; otherwise it could be taken away while the
    // patient is still in the air.
    lying.GetComponent<MedicalStretcherController>()->DisablePickUpPosition();
    return lying;
}

/// Moves the patient over onto the stretcher, and offers the stretcher for a bed of that kind once it lies there.
void MoveOnto(AiPatientController& patient, AiPatientActivitie& lying, const Vec3& offset, ActivitiesObjectEnum bed) {
    lying.EnvironmentUsingStarts(patient);
    Transform& body = patient.transform();
    // The pose is kept because the patient is about to be attached to the stretcher. The local
    // position read after that is the goal of the jump, and restoring the old pose lets the jump
    // start from where the patient lay.
    const Pose before = body.worldPose();
    patient.SetInterenctiveEmergencyPatient(lying, false);
    const Vec3 onStretcher = body.localPosition() + offset;
    body.SetPosition(before.position);
    body.SetRotation(before.rotation);
    tween::Kill(body);
    tween::LocalJump(body, onStretcher, 1, 1, kMoveOverSeconds);
    // Held by Ref and tested at the end of the turn, since the stretcher may be gone by then.
    const Ref<MedicalStretcherController> stretcher = lying.GetComponent<MedicalStretcherController>();
    tween::Rotate(body, lying.m_StartInteractivePosition->rotation(), kMoveOverSeconds).OnComplete([stretcher, bed] {
        if (stretcher) stretcher->ActivatePickUpPositionAfterDiagnoze(bed);
    });
}

}  // namespace

bool ChildBirthManager::IsBlanketUsed(MedicineType type) const {
    return std::ranges::find(m_ChildBlankets, type) != m_ChildBlankets.end();
}

void ChildBirthManager::RemoveBlanket(MedicineType type) {
    // Erasing at the end position is undefined, so a colour that is not held is passed over.
    if (const auto held = std::ranges::find(m_ChildBlankets, type); held != m_ChildBlankets.end())
        m_ChildBlankets.erase(held);
}

void AiChildBirthPatientSpawner::SpawnOperatingPatient(EmptyChildBirdBed& bed) {
    // Spreads out requests that come together: from a delay of 0, three beds asking in one frame
    // get their mothers after 0, 1 and 2 spacings. An arrival takes its spacing off again, so the
    // wait shrinks as the queue empties.
    After(delay, [this, bed = Ref(bed)] {
        // Taken off before the bed is tested, so that a bed that is gone does not delay later
        // requests. The lower bound keeps rounding from making the delay negative.
        delay = std::max(0.0f, delay - kArrivalSpacing);
        if (bed) Arrive(*bed);
    });
    delay += kArrivalSpacing;
}

PatientType AiChildBirthPatientSpawner::ReturnDeseasesType() {
    return MedicineManager::Instance()->ReturnDeseasesType(m_DeseasesTypes);
}

void AiChildBirthPatientSpawner::Arrive(EmptyChildBirdBed& bed) {
    const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();
    AiPatientController& mother = m_AiPatientCharacterSpawner->SpawnAiCharacter();
    ElevatorCrew& crew = m_AiPatientReceiverSpawner->SpawnAiOperatingPatientCharacter();
    const PatientType disease = ReturnDeseasesType();

    AiPatientActivitie& stretcher = m_AiMedicalStretcherSpawner->SpawnMedicalStretcher(MedicalStretcherType::Orange);
    const Transform& door = elevator.ReturnOutMovePosition();
    stretcher.transform().SetPosition(door.position() + kUp * ChildBirthOperation::kStretcherLift);
    stretcher.transform().SetRotation(door.rotation());
    stretcher.gameObject().SetActive(true);

    mother.OnActivateObject(door, elevator.ReturnInMovePosition());
    mother.OnDeseaseActivateCharacter(disease.m_MedicineType, disease.m_DeseasesType);
    stretcher.EnvironmentUsingStarts(mother);
    mother.SetInterenctiveEmergencyPatient(stretcher, false);

    auto& handle = *stretcher.GetComponent<AiPatientReceiverPickUp>();
    // The crew is placed after the stretcher, because the handle belongs to the stretcher and its
    // position is read here.
    crew.transform().PlaceAt(handle.ReturnPickUpPosition());
    crew.ActivatePatientReceiver(handle, bed);
}

void EmptyChildBirdBed::OnCreate() {
    if (!m_AiOperatingPatientSpawner) m_AiOperatingPatientSpawner = FindObject<AiChildBirthPatientSpawner>();
    m_EmptyBed.Take(m_LabelEmtyBedEnum, *m_NeedBedLabelPosition);
}

void EmptyChildBirdBed::OnFirstFrame() {
    // Asks for the first mother; later ones are requested when the bed is reopened.
    m_AiOperatingPatientSpawner->SpawnOperatingPatient(*this);
}

void EmptyChildBirdBed::ActivateEmptyBed() {
    gameObject().SetActive(true);
    m_AiOperatingPatientSpawner->SpawnOperatingPatient(*this);
    SwitchMonitors(false);
    m_IsAiComing = false;
}

void EmptyChildBirdBed::OnLaidIn(AiPatientController& patient) {
    // The preparation runs as a routine because it may have to wait for a recovery bed or a
    // colour.
    StartRoutine(Prescribe(patient));
}

Routine EmptyChildBirdBed::Prescribe(Ref<AiPatientController> mother) {
    const Ref<PatientBedManager> ward = FindObject<PatientBedManager>();
    const Ref<ChildBirthManager> colours = ChildBirthManager::Instance();
    // A recovery bed first, and then a colour that no other birth holds.
    Ref<AiPatientActivitie> unused;
    // The search wants a spot as its answer, so the bed's own spot stands for success and null for
    // failure. Success also takes one bed off the ward's count, which is why the mother's
    // stretcher later needs no place in the ward's queue.
    co_await m_EmptyBed.Search(
        [&ward, this]() -> AiPatientActivitie* {
            return ward->IsEmptyBadOperation() ? m_AiPatientActivitie.get() : nullptr;
        },
        MedicineType::Blanket, 0, unused);
    const PacientTreatmentRecept* recept = nullptr;
    co_await m_EmptyBed.Search(
        [this, &colours, &recept]() -> AiPatientActivitie* {
            // The choice is kept in the outer variable, since the search itself hands back nothing
            // but a spot.
            recept =
                m_Recept->ReturnChildRecept([&colours](MedicineType type) { return colours->IsBlanketUsed(type); });
            return recept ? m_AiPatientActivitie.get() : nullptr;
        },
        MedicineType::Blanket, 0, unused);
    const MedicineType blanket = recept->m_Medicine.front().m_MedicineType;
    // From here on, searches by other birth beds pass over this colour until it is removed from
    // the list.
    colours->AddBlanket(blanket);

    SwitchMonitors(true);
    // The chosen entry is a pointer into the table, so it must be used before the rotation, after
    // which the same address may hold another entry.
    mother->SetRecept(*recept);
    // The bed's colours take turns. Its mothers seldom overlap, so that the first free colour in a fixed order would
    // wrap them all alike, and the other blankets' machines would stand idle.
    std::vector<PacientTreatmentRecept>& table = m_Recept->m_PacientTreatmentRecept;
    // Turns the pointer into an iterator, which requires that the entry lies in this very table.
    const auto chosen = table.begin() + (recept - table.data());
    // Moves the chosen entry to the end and keeps the cyclic order: A, B, C, D with B chosen
    // becomes C, D, A, B.
    std::rotate(table.begin(), chosen + 1, table.end());
    mother->PinReceptToSpot();
    m_ChildBirthOperation->SetChildMedicineType(blanket);
    // Comes last, so that the treatment opens with the mother's prescription and the child's
    // blanket already set.
    m_OperationTreatment->ActivatePacientTreatment();
}

void EmptyChildBirdBed::SwitchMonitors(bool on) const {
    for (LifeMonitor* monitor : m_LifeMonitor) on ? monitor->ActivateMonitor() : monitor->DiActivateMonitor();
}

void ChildBirthOperation::OnCreate() {
    OperatingStation::OnCreate();
    if (!m_MedicalStretcherSpawner) m_MedicalStretcherSpawner = FindObject<AiMedicalStretcherSpawner>();
    if (!m_BornChildCharacterSpawner) m_BornChildCharacterSpawner = FindObject<AiBornChildCharacterSpawner>();
}

void ChildBirthOperation::OnServiceComplete() {
    // Fetched while she still holds the spot; the delivery releases it part way and goes on using
    // her.
    const Ref<AiPatientController> mother = m_PaTientActivitie->occupant();
    if (m_CostumerTips) m_CostumerTips->ClientPay(1, mother->m_PacientRecept->ReturnCost());
    mother->m_PacientSkinChange->ChangeSkinAfterDiagnoze();
    StartRoutine(Deliver(mother));
}

Routine ChildBirthOperation::Deliver(Ref<AiPatientController> mother) {
    AiPatientController& child = m_BornChildCharacterSpawner->SpawnAiCharacter();
    child.OnActivateObject(*m_ChildBornStretcherSpawnPosition,
                           ElevatorOutInPositions::Instance()->ReturnInMovePosition());
    // The child's need is the blanket colour chosen for this birth, and its skin type follows the
    // mother's.
    child.OnChildBornDeseaseActivateCharacter(m_MedicineType, DeseasesType::Simple,
                                              mother->m_PacientSkinChange->ReturnSkinType());
    child.m_PacientRecept->SetMedicineTypeWasNeeded(MedicineType::MilkBottle);
    AiPatientActivitie& crib =
        StretcherAt(*m_MedicalStretcherSpawner, MedicalStretcherType::ChildBirth, *m_ChildBornStretcherSpawnPosition);
    MoveOnto(child, crib, kZero, ActivitiesObjectEnum::BornChildBed);
    co_await Seconds(kMotherAfterChildSeconds);

    mother->SetChildBornMedicine(m_MedicineType);
    mother->m_PacientRecept->SetMedicineTypeWasNeeded(MedicineType::CrystalPill);
    // The birth spot is released before she is registered on the stretcher.
    m_PaTientActivitie->EnvironmentUsingFinish();
    AiPatientActivitie& ward =
        StretcherAt(*m_MedicalStretcherSpawner, MedicalStretcherType::Orange, *m_MedicalStretcherSpawnPosition);
    // Offered for a bed as soon as she lies on it, because her recovery bed was promised before
    // the operation.
    MoveOnto(*mother, ward, kMotherOnStretcher, ActivitiesObjectEnum::WomenPatientRoomActivitie);

    // Each is noted once it has been taken: the first may be back in its pool before the second is taken.
    const Ref<MedicalStretcherController> first = crib.GetComponent<MedicalStretcherController>();
    const Ref<MedicalStretcherController> second = ward.GetComponent<MedicalStretcherController>();
    bool firstTaken = false;
    bool secondTaken = false;
    // The captured locals live in the suspended routine, so the references stay valid between
    // checks. Once a stretcher is taken, its tutorial call is repeated at later checks until the
    // other one is taken too.
    co_await Until([this, &first, &second, &firstTaken, &secondTaken] {
        firstTaken = firstTaken || first->WasTaken();
        secondTaken = secondTaken || second->WasTaken();
        if (m_FirstPatientPickChildBorn) {
            if (firstTaken) m_FirstPatientPickChildBorn->ShowChildBed();
            if (secondTaken) m_FirstPatientPickChildBorn->ShowWomenBed();
        }
        return firstTaken && secondTaken;
    });
    co_await NextFrame();
    // Reopening the bed also requests the next mother, so it has to wait until both patients are
    // on their way. This object is switched off after that.
    m_EmptyChildBirthBed->ActivateEmptyBed();
    DisableObject();
}

}  // namespace velmora
