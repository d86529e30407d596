#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class EmptyBed;
class MedicalStretcherController;

/// Counts the floor's free ward beds, and hands them out to stretchers and to the office's hard cases.
class PatientBedManager : public Component {
public:
    std::vector<Ref<EmptyBed>> m_EmptyBedList;
    std::vector<Ref<EmptyBed>> m_ChildBornEmptyBed;

    void AddEmptyBed();
    /// Queues a stretcher whose first aid is done; it is released as soon as a bed can be promised to it.
    void AddToListMedicalStretcher(MedicalStretcherController& stretcher);
    /// Promises a bed, if one is left.
    bool IsEmptyBadOperation();

    /// Reserves a bed for a stretcher that has been promised one, or answers none. A crew that asks again names
    /// the bed it had, and that reservation is released.
    EmptyBed* ReturnEmptyBed(EmptyBed* replacing = nullptr);
    EmptyBed* ReturnChildEmptyBed(EmptyBed* replacing = nullptr);
    /// Promises and reserves a bed for the office, or answers none.
    EmptyBed* ReturnEmptyBedDiagnoze();

private:
    void CheckFreeBadEmergency();

    std::deque<Ref<MedicalStretcherController>> m_MedicalStretcherControllers;
    int m_CountEmptyBed = 0;  // Free, and not promised to anyone.
};

}  // namespace velmora
