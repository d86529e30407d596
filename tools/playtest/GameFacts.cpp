/*
 * Reads progress, money and carried items from the scene when asked, and keeps a running tally of
 * items taken and patients healed. The readers store nothing and answer zero, false or an empty
 * list when the object they need is absent. The tally is one object for the whole process:
 * StartCounting has to come first, and Count then follows each played frame, listening to pick-up
 * points and comparing treatment spots with its last look.
 */
#include "playtest/GameFacts.h"

#include <algorithm>

#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/wallet/SaveProgression.h"
#include "engine/core/World.h"
#include "patients/treatment/TreatmentSpot.h"
#include "playtest/SceneReading.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

const GameProgressionManager* Progression() {
    return FindObject<GameProgressionManager>();
}

const SaveProgression* Wallet() {
    return FindObject<SaveProgression>();
}

// Goes through the steps of all levels: levels of 3 and 4 steps give a total of 7. Without a
// progression the count is 0.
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

// At 60 frames a second this is a look six times a second.
constexpr int kFramesBetweenLooks = 10;

/// What has been made and healed since counting started, and the game objects it listens to.
struct Tally {
    struct Watched {
        Ref<TreatmentSpot> spot;
        // The state at the last look, against which the next one is compared.
        bool healthy = false;
    };

    Life life() const { return span.life(); }

    Lifetime span;
    long frame = 0;
    std::vector<Ref<MedicinePickUpPosition>> points;
    std::vector<Watched> spots;
    std::map<std::string, int> made;
    std::map<std::string, int> healed;
};

Tally& Counts() {
    static Tally tally;
    return tally;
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
    // The index starts at 0, so index 0 is level 1, and 0 is left to mean that there is no
    // progression.
    return progression ? progression->levelIndex() + 1 : 0;
}

bool FloorFinished() {
    const GameProgressionManager* progression = Progression();
    return progression && progression->finished();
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
        // One entry for each item, so two of a kind appear twice.
        kinds.emplace_back(NameOf(item->ReturnMedicineType()));
    }
    return kinds;
}

void StartCounting() {
    Tally& tally = Counts();
    tally.span.Begin();
    // From zero, the very next Count takes a look instead of waiting out the interval.
    tally.frame = 0;
    tally.points.clear();
    tally.spots.clear();
    tally.made.clear();
    tally.healed.clear();
}

void Count() {
    Tally& tally = Counts();
    // A take is heard as it happens; a new point or spot only needs to be found before its first.
    if (!tally.span.running() || tally.frame++ % kFramesBetweenLooks != 0) return;
    std::erase_if(tally.points, [](const Ref<MedicinePickUpPosition>& point) { return !point; });
    for (MedicinePickUpPosition* point : FindAllObjects<MedicinePickUpPosition>()) {
        // A point is subscribed to once; a second subscription would count each take twice.
        if (std::ranges::find(tally.points, point, &Ref<MedicinePickUpPosition>::get) != tally.points.end()) continue;
        tally.points.emplace_back(*point);
        // Each take hands one item over to the taker.
        point->m_ActivateEvent.Subscribe(tally, [&tally, source = Ref(*point)] {
            // The kind is read at the moment of the take, not when the subscription was made.
            if (source) ++tally.made[std::string(NameOf(source->ReturnType()))];
        });
    }
    std::erase_if(tally.spots, [](const Tally::Watched& watched) { return !watched.spot; });
    for (TreatmentSpot* spot : FindAllObjects<TreatmentSpot>()) {
        auto watched =
            std::ranges::find(tally.spots, spot, [](const Tally::Watched& entry) { return entry.spot.get(); });
        if (watched == tally.spots.end()) {
            // A spot already healthy when first seen is recorded but not counted. Adding can move
            // the entries, so the iterator is not used after it.
            tally.spots.push_back({Ref(*spot), spot->IsPatientHealthy()});
            continue;
        }
        // A spot stays healthy until its next patient, so a heal is the moment it turns so.
        const bool healthy = spot->IsPatientHealthy();
        // Looks that find ill, healed, healed, ill, healed count two heals.
        if (healthy && !watched->healthy) ++tally.healed[ClassName(*spot)];
        watched->healthy = healthy;
    }
}

std::map<std::string, int> ItemsMade() {
    return Counts().made;
}

std::map<std::string, int> PatientsHealed() {
    return Counts().healed;
}

}  // namespace velmora::playtest
