/*
 * Builds two fixtures, a waitress and a doctor tied to a station, on the shared staff helpers, and
 * leaves the lookups that go through the whole floor to floor.Wire.
 */
#include "content/floor/Floor.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Trash.h"
#include "patients/stations/SeatStation.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/cafe/AiWaitressWorkerController.h"
#include "staff/medical/AiDiagnozeDoctor.h"

namespace velmora::content {
Fixture Waitress(std::string cafe, std::string counters) {
    return [cafe = std::move(cafe), counters = std::move(counters)](Site& site) {
        auto& waitress = AddWorker<AiWaitressWorkerController>(
            site, {.role = Role::Waitress, .pad = LabelEnum::UnlockCoffeWaitressWorkerLabel});
        waitress.m_LabelEnum = LabelEnum::NurseOutOfMedicineLabel;
        waitress.m_LabelPosition = site.body.AddChild("Label", kNeedBubbleAbove);
        Floor& floor = site.floor;
        floor.ConnectIn(cafe, waitress.m_NurseTreatment);
        floor.ConnectIn(counters, waitress.m_MedicineStackHolderList);
        floor.Wire([&floor, &waitress] {
            // front() needs at least one bin, so on a floor without bins m_TrashBox keeps its
            // default. With several, the first one that All returns is taken.
            if (const std::vector<Trash*> bins = floor.All<Trash>(); !bins.empty()) waitress.m_TrashBox = bins.front();
        });
    };
}

Fixture StationDoctor(std::string station, Role role, LabelEnum pad) {
    return [station = std::move(station), role, pad](Site& site) {
        AiDiagnozeDoctor& doctor = AddStationedDoctor(site, role, pad);
        Floor& floor = site.floor;
        // The station name is copied into the callback, which then does not depend on the fixture
        // staying alive. Get has no empty case here, so the name must belong to a SeatStation on
        // this floor.
        floor.Wire(
            [&floor, &doctor, station] { doctor.DiagnozeManager = floor.Get<SeatStation>(station).gameObject(); });
    };
}

}  // namespace velmora::content
