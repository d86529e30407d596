/*
 * Hands out ward beds in two steps: a promise lowers the count of free beds, and a later
 * reservation picks the actual bed. Stretchers wait in a queue for a promise, while the office
 * takes both steps in one call. A bed that is promised but not yet reserved still looks vacant, so
 * the count decides whether another taker can be served.
 */
#include "patients/beds/PatientBedManager.h"

#include "engine/Gameplay.h"
#include "patients/beds/EmptyBed.h"
#include "patients/emergency/MedicalStretcherController.h"

namespace velmora {
namespace {

/// Of the beds that can be had, the one furthest down the screen.
EmptyBed* Reserve(const std::vector<Ref<EmptyBed>>& beds, EmptyBed* replacing) {
    EmptyBed* chosen = nullptr;
    for (EmptyBed* bed : beds) {
        if (!bed->IsVacant() || bed->IsAiComing()) continue;
        if (!chosen || bed->transform().position().z < chosen->transform().position().z) chosen = bed;
    }
    // The old reservation is released after the choice, so a crew that asks again is not given the
    // same bed. It is released even when no other bed is found.
    if (chosen) chosen->AiComing(true);
    if (replacing) replacing->AiComing(false);
    return chosen;
}

}  // namespace

void PatientBedManager::AddEmptyBed() {
    ++m_CountEmptyBed;
    CheckFreeBadEmergency();
}

void PatientBedManager::AddToListMedicalStretcher(MedicalStretcherController& stretcher) {
    m_MedicalStretcherControllers.emplace_back(stretcher);
    CheckFreeBadEmergency();
}

bool PatientBedManager::IsEmptyBadOperation() {
    if (m_CountEmptyBed <= 0) return false;
    --m_CountEmptyBed;
    return true;
}

void PatientBedManager::CheckFreeBadEmergency() {
    auto& waiting = m_MedicalStretcherControllers;
    // The queue is tested first, so no promise is used up when nobody waits. With two stretchers
    // and one bed, the first is released and the second shows its label.
    for (; !waiting.empty() && IsEmptyBadOperation(); waiting.pop_front()) {
        waiting.front()->ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum::Patient_Room_);
    }
    for (const Ref<MedicalStretcherController>& stretcher : waiting) stretcher->ActivateEmptyBadLabel();
}

EmptyBed* PatientBedManager::ReturnEmptyBed(EmptyBed* replacing) {
    return Reserve(m_EmptyBedList, replacing);
}

EmptyBed* PatientBedManager::ReturnChildEmptyBed(EmptyBed* replacing) {
    return Reserve(m_ChildBornEmptyBed, replacing);
}

EmptyBed* PatientBedManager::ReturnEmptyBedDiagnoze() {
    for (EmptyBed* bed : m_EmptyBedList) {
        if (!bed->IsVacant() || bed->IsAiComing() || bed->m_IsFreeBed || bed->IsPlayerUsingBed()) continue;
        // A vacant bed is not enough: when all free beds are promised to stretchers, the office
        // gets none.
        if (!IsEmptyBadOperation()) return nullptr;
        bed->AiComing(true);
        return bed;
    }
    return nullptr;
}

}  // namespace velmora
