/*
 * Parks a stretcher on a slot and opens the slot again when it leaves. Parking switches the slot's
 * object off at once, but the first-aid station wakes only when the stretcher has finished sliding
 * and turning into place. The object's active state tells whether the slot is occupied, while
 * m_IsEmptyZone tells whether it is still unpromised.
 */
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {
namespace {

constexpr float kParkSeconds = 1;

}  // namespace

void DiagnozeEmptyArea::ActivateDiagnozeZone(AiPatientActivitie& stretcher) {
    // Must precede ReleasePromise: still active and with its flag just cleared, this slot would
    // look like a promised vacant one and could be released itself.
    gameObject().SetActive(false);
    // An old value of true means nobody was promised this slot, so a promise on another slot of
    // the kind is given back. A promised slot simply uses up its own.
    if (std::exchange(m_IsEmptyZone, false))
        Ref(FindObject<DiagnozeZoneManager>())->ReleasePromise(m_MedicalStretcherType);
    Ref(stretcher.GetComponent<HealthStage>())->ParkOn(*this);
    PopOut(*m_MedicalStretcherIcon);

    Transform& body = stretcher.transform();
    tween::Kill(body);
    tween::Move(body, m_MedicalStretcherMovePosition->position(), kParkSeconds).SetEase(Ease::OutSine);
    // Both movements take the same time, so the end of the turn also stands for the end of the
    // slide.
    tween::Rotate(body, m_MedicalStretcherMovePosition->rotation(), kParkSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([this, &stretcher] { m_DiagnozeArea->ActivateDiagnozeArea(stretcher); });
}

void DiagnozeEmptyArea::ActivateEmptyDiagnozeZone() {
    gameObject().SetActive(true);
    m_IsEmptyZone = true;
    PopIn(*m_MedicalStretcherIcon);
    m_DiagnozeArea->DisableDiagnozeArea();
}

bool DiagnozeEmptyArea::IsVacant() const {
    // Looks at the parents too, so a slot that is not bought yet is not vacant even though its own
    // object is on.
    return gameObject().activeInHierarchy();
}

bool DiagnozeEmptyArea::IsActionDoneByPlayer() const {
    // Looks at the slot's own object alone; an inactive parent must not pass for a parked
    // stretcher.
    return !gameObject().activeSelf();
}

void DiagnozeEmptyArea::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

void DiagnozeEmptyArea::DiActivateRugPlane() {
    m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
