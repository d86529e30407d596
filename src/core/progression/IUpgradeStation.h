#pragma once

namespace velmora {

class Transform;

/// A level's worker-upgrade station, as the progression and the guide line see it: loaded at the floor's start, and
/// in separate mode a source of stars, 5 for every upgrade level bought.
class IUpgradeStation {
public:
    /// Builds the station's upgrades from its record and applies them to its workers.
    virtual void LoadLocalUpgrade() = 0;
    /// The stars that all of its upgrades give at their maximum.
    virtual int ReturnStarXpMaximum() const = 0;
    /// The stars that its bought upgrade levels have given.
    virtual int ReturnCollectedStars() const = 0;
    /// Every upgrade at its maximum; true for a station without upgrades.
    virtual bool IsMaxUpgraded() const = 0;
    /// The price of its cheapest next level.
    virtual int ReturnLessCostUpgradePrice() const = 0;
    /// Where the guide line leads to it.
    virtual Transform& ReturnTransform() = 0;

protected:
    ~IUpgradeStation() = default;
};

}  // namespace velmora
