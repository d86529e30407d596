#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/floor/Fixture.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {
class AiWorker;
class GameObject;
}  // namespace velmora

namespace velmora::content {

/// Where one of a floor's worker-upgrade stations stands, the progression level it belongs to (from 1), and the
/// fixture ids of the workers it serves.
struct UpgradeStationRow {
    std::string id;
    std::string department;
    Vec3 at;
    float yaw = 0;
    int level = 1;
    std::vector<std::string> workers;
};

/// A worker's upgrades: one for each kind the worker takes from its floor's station, labelled after its fixture.
UpgradesDatabase WorkerUpgrades(const AiWorker& worker, const std::string& fixtureId);

/// A pad on the floor that opens the worker-upgrade panel, with a sign of its level. Its workers are wired once the
/// floor is built; an empty list counts as fully upgraded.
Fixture LocalUpgradeStation(int level, std::vector<std::string> workers);

/// Places the stations in one group that exists only in the separate-upgrades mode, and gives them to the
/// progression in level order; one of a level that the floor's table does not have yet is left out until it has.
void PlaceLocalUpgradeStations(Floor& floor, std::span<const UpgradeStationRow> rows);

/// The panel that every station of a floor opens, on the HUD.
void AddLocalUpgradePanel(GameObject& hudCanvas);

}  // namespace velmora::content
