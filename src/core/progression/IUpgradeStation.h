#pragma once

namespace velmora {

/// A level's worker-upgrade station, as the progression sees it: loaded at the floor's start, and in separate mode a
/// source of stars, 5 for every upgrade level bought.
class IUpgradeStation {
public:
    /// Builds the station's upgrades from its record and applies them to its workers.
    virtual void LoadLocalUpgrade() = 0;
    /// The stars that all of its upgrades give at their maximum.
    virtual int ReturnStarXpMaximum() const = 0;
    /// The stars that its bought upgrade levels have given.
    virtual int ReturnCollectedStars() const = 0;

protected:
    ~IUpgradeStation() = default;
};

}  // namespace velmora
