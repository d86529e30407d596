#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/LoadedGroundFloor.h"
#include "engine/core/World.h"
#include "patients/beds/RoomMedicineStackHolder.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/WareHouseManager.h"
#include "staff/AiNurseWorkerController.h"

namespace velmora::content {
namespace {

using NurseRounds = LoadedGroundFloor;

// Once the player stops serving, a spot that no nurse brings medicine to keeps its patient for good, and the
// office's couch in turn keeps its hard cases at the desk and the waiting room full.
TEST_F(NurseRounds, EveryTreatmentSpotOfTheGroundFloorIsOnEachNursesRound) {
    const std::vector<NurseTreatment*> spots = FindAllObjects<NurseTreatment>();
    const std::vector<AiNurseWorkerController*> nurses = FindAllObjects<AiNurseWorkerController>();
    ASSERT_FALSE(nurses.empty());
    for (const AiNurseWorkerController* nurse : nurses) {
        const std::set<const NurseTreatment*> round(nurse->m_NurseTreatment.begin(), nurse->m_NurseTreatment.end());
        for (const NurseTreatment* spot : spots) {
            EXPECT_TRUE(round.contains(spot)) << nurse->gameObject().path() << " passes " << spot->gameObject().path();
        }
    }
}

// A nurse takes on a patient only for a medicine that a shelf holds; a refined medicine she fetches on the way.
TEST_F(NurseRounds, EveryPrescriptionOfTheGroundFloorAsksForSomethingThatAShelfHolds) {
    std::set<MedicineType> shelved;
    for (const MedicineStackHolder* shelf : FindAllObjects<MedicineStackHolder>())
        shelved.insert(shelf->m_MedicineType);
    for (const Recept* table : FindAllObjects<Recept>()) {
        for (const PacientTreatmentRecept& prescription : table->m_PacientTreatmentRecept) {
            EXPECT_TRUE(std::ranges::any_of(
                prescription.m_Medicine,
                [&shelved](const MedicineRequirement& line) { return shelved.contains(line.m_MedicineType); }))
                << table->gameObject().path() << " prescribes " << NameOf(prescription.m_Medicine.at(0).m_MedicineType);
        }
    }
}

TEST_F(NurseRounds, EveryShelfBelongsToOneRoomGroupOfWhichTheStorageHears) {
    std::map<const MedicineStackHolder*, int> groups;
    for (const RoomMedicineStackHolder* room : FindAllObjects<RoomMedicineStackHolder>()) {
        for (const MedicineStackHolder* shelf : room->ReturnMedicineStackHolder()) ++groups[shelf];
    }
    for (const MedicineStackHolder* shelf : FindAllObjects<MedicineStackHolder>()) {
        EXPECT_EQ(groups[shelf], 1) << shelf->gameObject().path();
    }

    Play(0.1);
    const RoomMedicineStackHolder* wanting = FindAllObjects<WareHouseManager>().at(0)->ReturnRoomMedicineStackHolder();
    ASSERT_NE(wanting, nullptr) << "the empty shelves of a first start want stocking";
    EXPECT_TRUE(std::ranges::any_of(wanting->ReturnMedicineStackHolder(),
                                    [](const MedicineStackHolder* shelf) { return shelf->ReturnIsNeededMedicine(); }));
}

}  // namespace
}  // namespace velmora::content
