#include <gtest/gtest.h>

#include <set>

#include "content/Scenes.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "patients/treatment/NurseTreatment.h"
#include "staff/AiNurseWorkerController.h"
#include "support/TempFolder.h"

namespace velmora::content {
namespace {

// Once the player stops serving, a spot that no nurse brings medicine to keeps its patient for good, and the
// office's couch in turn keeps its hard cases at the desk and the waiting room full.
TEST(NurseRounds, EveryTreatmentSpotOfTheGroundFloorIsOnEachNursesRound) {
    const TempFolder folder;
    Engine engine;
    Store().Open(folder.path());
    desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
    RegisterScenes();
    Scenes::LoadNow("1_Floor");
    engine.Step(1.0 / 60);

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

}  // namespace
}  // namespace velmora::content
