#include <gtest/gtest.h>

#include <map>

#include "content/LoadedGroundFloor.h"
#include "content/floor/GroundFloorSteps.h"
#include "core/GameManager.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/items/MedicineHolder.h"
#include "staff/AiMover.h"
#include "staff/AiWorker.h"
#include "staff/cleaning/AiCleanerController.h"
#include "staff/medical/AiStationedDoctor.h"

namespace velmora::content {
namespace {

using enum UpgradeType;

class StaffUpgradesTest : public LoadedGroundFloor {
protected:
    /// What an upgrade of the kind sets on the worker.
    static float ValueOf(const AiWorker& worker, UpgradeType type) {
        switch (type) {
            case INCREASE_WALKSPEED:
                return worker.m_AiMover->m_NavMeshAgent->speed;
            case INCREASE_CARRY_CAPACITY:
                return static_cast<float>(worker.m_MedicineHolder->m_MaxMedicineHold);
            case INCREASE_WORK_SPEED:
                if (const auto* doctor = dynamic_cast<const AiStationedDoctor*>(&worker))
                    return doctor->m_PacientServiceSpeed;
                if (const auto* cleaner = dynamic_cast<const AiCleanerController*>(&worker))
                    return cleaner->m_CleaningSpeed;
                break;
            default:
                break;
        }
        ADD_FAILURE() << worker.gameObject().name() << " has no value of that kind";
        return 0;
    }
    static int StaffCards(const std::vector<UpgradeInfo>& cards) {
        return static_cast<int>(std::ranges::count_if(cards, [](const UpgradeInfo& card) {
            return card.upgradeData.upgradeScopeType != UpgradeScopeType::GLOBAL;
        }));
    }

    UpgradeController& controller = *FindObject<UpgradeController>();
};

TEST_F(StaffUpgradesTest, EveryWorkerTakesTheCardsOfItsScopeStartingFromItsOwnValues) {
    std::map<std::pair<AiWorker*, UpgradeType>, float> unhired;
    for (AiWorker* worker : FindAllObjects<AiWorker>()) {
        if (!worker->frame().scope) continue;
        const std::vector<UpgradeInfo> cards = controller.GetUpgradeInfos(*worker->frame().scope);
        for (const UpgradeType type : worker->frame().globalTypes) {
            EXPECT_EQ(
                std::ranges::count(cards, type, [](const UpgradeInfo& card) { return card.upgradeData.upgradeType; }),
                1)
                << worker->gameObject().name() << " has one card of each kind it takes";
            unhired[{worker, type}] = ValueOf(*worker, type);
        }
    }
    ASSERT_FALSE(unhired.empty());
    for (const auto& [key, value] : unhired) key.first->Upgrade();
    // The office's doctor takes over its desk half a second after it is hired.
    Play(1);
    for (const auto& [key, value] : unhired) {
        EXPECT_FLOAT_EQ(ValueOf(*key.first, key.second), value)
            << key.first->gameObject().name() << ": the cards at level 0 change nothing";
    }

    std::vector<std::string> labels;
    for (const UpgradeData& card : controller.upgradesDatabase.GetAllUpgrades()) labels.push_back(card.upgradeLabel);
    for (const std::string& label : labels) controller.IncreaseUpgradeLevel(label, false);
    for (const auto& [key, value] : unhired) {
        EXPECT_GT(ValueOf(*key.first, key.second), value) << key.first->gameObject().name() << " is raised a level";
    }
}

TEST_F(StaffUpgradesTest, FirstAidCardsStartFromWhatEachAreaPays) {
    const std::vector<UpgradeInfo> cards = controller.GetUpgradeInfos(UpgradeScopeType::EMERGENCY_MEDICINE);
    const std::vector<DiagnozeArea*> areas = FindAllObjects<DiagnozeArea>();
    ASSERT_FALSE(areas.empty());
    for (const DiagnozeArea* area : areas) {
        for (const MedicineCost& cost : area->m_MedicineCosts) {
            const auto card = std::ranges::find(cards, cost.m_MedicineType, [](const UpgradeInfo& info) {
                return info.upgradeData.upgradeMedicineType;
            });
            ASSERT_NE(card, cards.end()) << NameOf(cost.m_MedicineType);
            EXPECT_EQ(card->upgradeData.upgradeType, INCREASE_MEDICINE_VALUE);
            EXPECT_FLOAT_EQ(card->appliedValue(), static_cast<float>(cost.m_Cost)) << NameOf(cost.m_MedicineType);
        }
    }
}

TEST_F(StaffUpgradesTest, TheCardPickOffersStaffCardsOnceTheirWorkersCanBeHired) {
    GameManager& game = *FindObject<GameManager>();
    game.m_HowMuchObjectUnlocked = 1;
    EXPECT_EQ(StaffCards(controller.GetRandomUpgrades()), 0) << "before any worker's pad";

    // The office's doctor is the first to be hired, and the first whose card comes up, once its pad is bought.
    const int beforeDoctor = PurchasesBefore(GroundFloorSteps(), "OfficeDoctor");
    game.m_HowMuchObjectUnlocked = 1 + beforeDoctor;
    EXPECT_EQ(StaffCards(controller.GetRandomUpgrades()), 0) << "the doctor's pad is not bought yet";
    game.m_HowMuchObjectUnlocked = 1 + beforeDoctor + 1;
    const std::vector<UpgradeInfo> cards = controller.GetRandomUpgrades();
    EXPECT_EQ(StaffCards(cards), 1);
    for (const UpgradeInfo& card : cards) {
        if (card.upgradeData.upgradeScopeType == UpgradeScopeType::GLOBAL) continue;
        EXPECT_EQ(card.upgradeData.upgradeScopeType, UpgradeScopeType::DOCTOR) << card.upgradeData.upgradeLabel;
    }

    game.m_HowMuchObjectUnlocked = 1000;
    for (int pick = 0; pick < 10; ++pick) EXPECT_EQ(StaffCards(controller.GetRandomUpgrades()), 2);
}

}  // namespace
}  // namespace velmora::content
