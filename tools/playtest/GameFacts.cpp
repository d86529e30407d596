#include "playtest/GameFacts.h"

#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/wallet/SaveProgression.h"
#include "engine/core/World.h"
#include "production/items/MedicineHolder.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

const GameProgressionManager* Progression() {
    return FindObject<GameProgressionManager>();
}

const SaveProgression* Wallet() {
    return FindObject<SaveProgression>();
}

template <class Counting>
int CountSteps(Counting counts) {
    int count = 0;
    if (const GameProgressionManager* progression = Progression()) {
        for (const ProgressionLevels& level : progression->m_ProgressionLevels) {
            for (const ProgressLabel& step : level.m_ProgressionLabel) count += counts(step) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

int StepsDone() {
    return CountSteps(
        [](const ProgressLabel& step) { return step.m_UnlockPurchareArea && step.m_UnlockPurchareArea->bought(); });
}

int StepsTotal() {
    return CountSteps([](const ProgressLabel&) { return true; });
}

int Level() {
    const GameProgressionManager* progression = Progression();
    return progression ? progression->levelIndex() + 1 : 0;
}

int Cash() {
    const SaveProgression* wallet = Wallet();
    return wallet ? wallet->money() : 0;
}

int Tickets() {
    const SaveProgression* wallet = Wallet();
    return wallet ? wallet->tickets() : 0;
}

int Gems() {
    const SaveProgression* wallet = Wallet();
    return wallet ? wallet->gems() : 0;
}

std::vector<std::string> CarriedItems() {
    std::vector<std::string> kinds;
    const PlayerController* player = FindObject<PlayerController>();
    if (!player || !player->m_MedicineHolder) return kinds;
    for (const Ref<Medicine>& item : player->m_MedicineHolder->ReturnMedicineList()) {
        kinds.emplace_back(NameOf(item->ReturnMedicineType()));
    }
    return kinds;
}

// No machine or dispenser hands out items yet.
std::map<std::string, int> ItemsMade() {
    return {};
}

// No treatment spot finishes patients yet.
std::map<std::string, int> PatientsHealed() {
    return {};
}

}  // namespace velmora::playtest
