/*
 * Plays the ground floor through the sale of a nurse for gems: the pad stays hidden, is offered
 * once the nurse pad is unlocked, adds a second nurse when bought, and stays away after the scene
 * is loaded again. The fixture clears the store once, before the first load, so the second load
 * meets what the purchase saved. Pads are looked up again on each call.
 */
#include <gtest/gtest.h>

#include "content/floor/GroundFloor.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/PurchareGemArea.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "staff/AiNurseWorkerController.h"

namespace velmora::content {
namespace {

constexpr double kFrame = 1.0 / 60;

class GemNurseTest : public testing::Test {
protected:
    GemNurseTest() {
        Store().DeleteAll();
        Scenes::Register("1_Floor", BuildGroundFloor);
    }

    void Load() {
        Scenes::LoadNow("1_Floor");
        Play(0.5);
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    static PurchareGemArea& GemPad() { return *FindAllObjects<PurchareGemArea>().at(0); }
    static PurchareArea& NursePad() {
        // Pads share one type, so the parent's name tells them apart.
        for (PurchareArea* pad : FindAllObjects<PurchareArea>()) {
            if (pad->gameObject().parent()->name() == "Nurse") return *pad;
        }
        throw std::logic_error("no nurse pad");
    }
    static std::size_t NursesAtWork() { return FindObjects<AiNurseWorkerController>().size(); }

    Engine engine;
};

TEST_F(GemNurseTest, IsOfferedOnceTheFirstNurseIsHiredAndOnceBoughtIsBackAfterARestart) {
    Load();
    EXPECT_FALSE(GemPad().IsPurchareActivated());
    EXPECT_FALSE(GemPad().gameObject().activeInHierarchy());

    // The first nurse's step, as a restart applies it.
    NursePad().UnlockObject();
    Play(1);
    EXPECT_TRUE(GemPad().IsPurchareActivated());
    EXPECT_TRUE(GemPad().gameObject().activeInHierarchy());
    EXPECT_EQ(NursesAtWork(), 1u);

    PurchareGemArea& pad = GemPad();
    pad.PaidMoney(static_cast<float>(pad.m_Cost));
    pad.UnlockText(static_cast<float>(pad.m_Cost));
    pad.UnlockArea();
    Play(4);
    EXPECT_TRUE(pad.IsUnlocked());
    EXPECT_EQ(NursesAtWork(), 2u);

    Load();
    // Only the first nurse's step is repeated by hand; the second nurse counted below has to come
    // from the saved purchase.
    NursePad().UnlockObject();
    Play(1);
    EXPECT_EQ(NursesAtWork(), 2u);
    EXPECT_FALSE(GemPad().gameObject().activeInHierarchy()) << "a bought pad is not offered again";
}

}  // namespace
}  // namespace velmora::content
