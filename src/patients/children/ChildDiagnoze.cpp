/*
 * Runs the children's examination corner and the chairs and beds that follow it. The head pair is
 * called to the corner, the child is treated there, and that heal opens the station. Serving the
 * station sends the pair to a free chair or clean bed, and only then is the next pair called, so
 * the corner handles one pair at a time. At the chair or bed the child is healed, the parent pays
 * after a delay, and both spots are given back.
 */
#include "patients/children/ChildDiagnoze.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/ActivateRecept.h"

namespace velmora {
namespace {

constexpr float kFirstCallSeconds = 0.25f;
constexpr float kSettleSeconds = 2.7f;
constexpr float kLookForChairSeconds = 0.5f;
constexpr float kLookForBedSeconds = 1;
constexpr float kHealSeconds = 0.5f;
constexpr float kSmileAfterSeconds = 1;

// An unset spot counts as taken, so an empty list entry is skipped.
bool Free(const AiPatientActivitie* spot) {
    return spot && !spot->IsUsed() && spot->gameObject().activeInHierarchy();
}

}  // namespace

void ChildDiagnozeTreatment::OnOpened() {
    patient().SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
}

// With nothing to wait for, co_return is what makes this a routine; the station opens and this
// spot closes in one step.
Routine ChildDiagnozeTreatment::LastHealhPacient() {
    m_ChildDiagnoze->ActivateDiagnoze();
    Close();
    co_return;
}

void ChildDiagnoze::OnCreate() {
    ClockStation::OnCreate();
    m_EmptyBed.Take(m_LabelEmtyBedEnum, *m_NeedBedLabelPosition);
}

void ChildDiagnoze::OnFirstFrame() {
    After(kFirstCallSeconds, [this] { MovePatientToDiagnoze(); });
}

void ChildDiagnoze::MovePatientToDiagnoze() {
    m_ChildDiagnozeManager->StartMoveIntoChildTherapyRoom(
        *m_PatientActivitie, *m_PatientChildActivitie, kSettleSeconds,
        [spot = Ref<ChildDiagnozeTreatment>(m_ChildDiagnozeTreatment.get())] { spot->ActivatePacientTreatment(); });
}

void ChildDiagnoze::ActivateLabel() {
    if (IsPacientReadyForDiagnoze()) ClockStation::ActivateLabel();
}

void ChildDiagnoze::OnServiceComplete() {
    DisableObject();
    const Ref<AiPatientController> child = m_PatientChildActivitie->occupant();
    // The child's medicine alone decides: KidPill gives a chair and the simple recept, anything
    // else a bed and the hard one, whatever the child's own severity.
    StartRoutine(SeatPair(m_PatientActivitie->occupant(), child, child->ReturnMedicineType() == MedicineType::KidPill));
}

// The chair is claimed in the same call that finds it, so another search cannot pick it too.
// parentChair is written only on success.
AiPatientActivitie* ChildDiagnoze::FreeChair(AiPatientController& child, Ref<AiPatientActivitie>& parentChair) const {
    for (const ChairList& chair : m_WaitingMedicinePositions) {
        if (!Free(chair.m_PatientChairActivitie)) continue;
        chair.m_PatientChairActivitie->EnvironmentUsingStarts(child);
        parentChair = chair.m_ParentChairActivitie;
        return chair.m_PatientChairActivitie;
    }
    return nullptr;
}

AiPatientActivitie* ChildDiagnoze::FreeBed(AiPatientController& child, Ref<AiPatientActivitie>& parentChair) const {
    for (const BedList& bed : m_BedList) {
        if (!Free(bed.m_PatientBedActivitie)) continue;
        // An unused bed is still passed over while its cleaning object is switched on.
        if (bed.m_CleaningBed && bed.m_CleaningBed->gameObject().activeSelf()) continue;
        bed.m_PatientBedActivitie->EnvironmentUsingStarts(child);
        parentChair = bed.m_PatientChairActivitie;
        return bed.m_PatientBedActivitie;
    }
    return nullptr;
}

Routine ChildDiagnoze::SeatPair(Ref<AiPatientController> parent, Ref<AiPatientController> child, bool inChair) {
    child->SetRecept(m_Recept->ReturnRecept(inChair ? DeseasesType::Simple : DeseasesType::Hard));
    Ref<AiPatientActivitie> parentChair;
    Ref<AiPatientActivitie> seat;
    if (inChair) {
        co_await m_EmptyBed.Search([this, &child, &parentChair] { return FreeChair(*child, parentChair); },
                                   MedicineType::KidPill, kLookForChairSeconds, seat);
    } else {
        co_await m_EmptyBed.Search([this, &child, &parentChair] { return FreeBed(*child, parentChair); },
                                   MedicineType::KidPill1, kLookForBedSeconds, seat);
    }
    // MovePair gives up the corner's two spots before the next pair is called to them. The call
    // comes ahead of the wait below, so a child still walking to its chair does not hold up the
    // corner.
    MovePair(*parent, *parentChair, *child, *seat);
    MovePatientToDiagnoze();
    // A chair opens once the child sits in it; a bed opens itself as the child lies down.
    if (inChair) co_await ActivateRecept::OnceSeated(child);
}

Routine ChildInChairPacientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> child = &patient();
    const Ref<AiPatientController> parent = m_AiParentActivitie->occupant();
    Celebrate();
    co_await Seconds(kHealSeconds);
    StopCelebrating();
    m_HealthyPacient.Raise(*child);

    const int cost = child->m_PacientRecept->ReturnCost();
    // With the default delay of 2, a child in a chair smiles 1 second from here, and payment and
    // release follow at 2. The cost is copied in, so paying does not need the child.
    After(m_EndActionDelayTime, [this, cost] {
        if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
        Pay(cost, nullptr);
        ReportHealed();
        ReleasePair(*m_AiParentActivitie, *m_AiPatientActivitie);
    });
    if (parent) ChildHealed(*parent, *child);
    if (m_InChair)
        After(kSmileAfterSeconds, [child] {
            if (!child) return;
            child->ActivateSmile();
            child->ChangeSkinandAnimationAfterDiagnoze();
        });
    Close();
}

}  // namespace velmora
