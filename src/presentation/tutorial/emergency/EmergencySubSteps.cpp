/*
 * Runs each lesson as a coroutine: Run() switches the object on, awaits Teach() and then packs up.
 * The lessons wait on the state of the stretcher, the first-aid slot or a condition object, and
 * point the way with the shared arrow and guide line. The bed lesson also reserves a bed and
 * steers which beds accept the player, which its own PackUp() undoes.
 */
#include "presentation/tutorial/emergency/EmergencySubSteps.h"

#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "presentation/tutorial/Itutorial.h"

namespace velmora {
namespace {

constexpr PopOptions kDropIn{.from = 0.4f, .lift = 1.35f};

/// The patient that the slot has given first aid to, once it has; the lesson follows this one stretcher.
MedicalStretcherController* TreatedAt(const DiagnozeEmptyArea& slot) {
    // The medicine check comes first, so a patient who is still waiting for first aid counts as
    // none.
    const DiagnozeArea& station = *slot.m_DiagnozeArea;
    return station.IsMedicineUsed() ? station.ReturnPatientStretcher() : nullptr;
}

}  // namespace

Routine TutorialSubStep::Run() {
    gameObject().SetActive(true);
    co_await Teach();
    PackUp();
}

void TutorialSubStep::PackUp() {
    pointer_.Hide();
    gameObject().SetActive(false);
}

Routine TutorialArrowEmergencyPick::Teach() {
    co_await RealSeconds(m_ActivationDelayTime);
    co_await Until(FindObject<MedicalStretcherController>);
    const Ref<MedicalStretcherController> stretcher = FindObject<MedicalStretcherController>();
    stretcher->DisablePickUpPosition();
    // Also ends if the stretcher has been taken already; otherwise the lesson would wait for a
    // vacancy that it no longer needs. The loop below is then skipped.
    co_await Until([this, stretcher] { return m_DiagnozeEmptyArea->IsVacant() || stretcher->IsPacientPick(); });

    // It may still be rolling out of the ambulance, so the arrow keeps to it.
    stretcher->ActivatePickUpPosition();
    // The line's target is this object, which the loop moves along with the stretcher's doctor
    // position.
    pointer_.Show(m_ArrowObject, &gameObject());
    while (!stretcher->IsPacientPick()) {
        transform().SetPosition(Flat(stretcher->m_DoctorPosition->transform().position()));
        co_await NextFrame();
    }
}

Routine TutorialEmeregencyMoveToSpotPatient::Teach() {
    co_await RealSeconds(m_ActivationDelayTime);
    // An object that is already on is left alone, so it does not drop in a second time.
    if (m_UnlockObject && !m_UnlockObject->activeSelf()) PopIn(*m_UnlockObject, kDropIn);
    co_await Until([this] { return m_ITutorial->IsReadyForTutorialActivation(); });
    pointer_.Show(m_ArrowObject, m_DisablePathDrawing ? &gameObject() : nullptr);
    co_await Until([this] { return m_ITutorial->IsActionDoneByPlayer(); });
}

Routine TutorialArrowPickPatientArrow::Teach() {
    // Holding on to the stretcher from here on matters, because the station is not asked again
    // once the player may take the patient away.
    co_await Until([this] { return TreatedAt(*m_DiagnozeEmptyArea) != nullptr; });
    const Ref<MedicalStretcherController> stretcher = TreatedAt(*m_DiagnozeEmptyArea);
    co_await RealSeconds(m_ActivationDelayTime);
    transform().SetPosition(Flat(stretcher->m_DoctorPosition->transform().position()));
    pointer_.Show(m_ArrowObject, &gameObject());
    co_await Until([stretcher] { return stretcher->IsPacientPick(); });
}

Routine TutorialArrowEmergencyPatientRoom::Teach() {
    // The condition does the choosing as well: the call that returns true has reserved the bed and
    // set m_Selected. This happens before first aid is awaited, so the bed is already kept when
    // the patient is ready.
    co_await Until([this] { return FindBed(); });
    co_await Until([this] { return TreatedAt(*m_DiagnozeEmptyArea) != nullptr; });
    const Ref<MedicalStretcherController> stretcher = TreatedAt(*m_DiagnozeEmptyArea);
    co_await Until([stretcher] { return stretcher->IsPushedByPlayer(); });

    pointer_.Show(m_Selected->m_ArrowObject, &m_Selected->m_EmptyBed->m_AiMovePosition->gameObject());
    while (stretcher->IsPushedByPlayer()) {
        // Comparing addresses lets exactly the chosen entry accept the player. It is repeated each
        // frame, so a change made elsewhere during the push is overridden on the next pass.
        for (const ArrowCheckBed& bed : m_ArrowCheckBeds) bed.m_EmptyBed->CanPlayerUseBed(&bed == m_Selected);
        co_await NextFrame();
    }
}

void TutorialArrowEmergencyPatientRoom::PackUp() {
    // Clearing the choice makes this run once per chosen bed. PackUp() is called again when the
    // whole step completes, and also for a lesson that never ran; neither call may touch the beds.
    if (std::exchange(m_Selected, nullptr)) {
        for (const ArrowCheckBed& bed : m_ArrowCheckBeds) bed.m_EmptyBed->CanPlayerUseBed(true);
    }
    TutorialSubStep::PackUp();
}

bool TutorialArrowEmergencyPatientRoom::FindBed() {
    for (const ArrowCheckBed& entry : m_ArrowCheckBeds) {
        EmptyBed& bed = *entry.m_EmptyBed;
        // One that is already kept for emergencies, or promised, is not the lesson's to take.
        if (!bed.gameObject().activeInHierarchy() || bed.IsAiComing() || bed.m_IsFreeBed) continue;
        bed.CanPlayerUseBed(true);
        // Held back from the office until the lesson's patient has used it and it has been cleaned.
        bed.m_IsFreeBed = true;
        // Points into m_ArrowCheckBeds, so that vector must not change while a bed is selected.
        m_Selected = &entry;
        return true;
    }
    return false;
}

}  // namespace velmora
