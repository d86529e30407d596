#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/GameObject.h"

class dtPathCorridor;

namespace velmora {

/// Walks its object over the navigation mesh while enabled, and keeps it there: enabled, moved or carved off the
/// mesh, it snaps back on. It stops exactly at its destination, and steps round others without ever being held up.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 2;
    float acceleration = 12;
    /// Degrees a second at which it turns to face the way it walks.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    /// How wide a berth it gives and is given; 0 takes no part in avoidance.
    float radius = 0.3f;
    /// Stands still, keeping its path.
    bool isStopped = false;

    /// Plans at once. An unreachable point is approached as near as can be. Ignored while disabled.
    void SetDestination(const Vec3& point);
    const Vec3& destination() const { return destination_; }
    /// From SetDestination() until it gets there.
    bool hasPath() const { return hasPath_; }
    void ResetPath();
    /// What it did in the last frame along its path.
    const Vec3& velocity() const { return velocity_; }

    /// Moves by an offset, sliding along walls. Ignored while disabled.
    void Move(const Vec3& offset);
    /// Puts it somewhere else and forgets the path.
    void Warp(const Vec3& position);

private:
    friend class NavSystem;

    /// What others need to know to step round an agent.
    struct Presence {
        Vec3 position;
        float radius;
        const NavAgent* agent;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with outside moves and mesh changes; false when there is no mesh to stand on.
    bool KeepOnMesh();
    void Plan();
    void Step(float seconds, std::span<const Presence> crowd);
    Vec3 Sidestep(const Vec3& heading, std::span<const Presence> crowd) const;
    void SlideTo(const Vec3& point);
    struct Reached {
        Vec3 point;
        std::uint64_t polygon;
    };
    /// Where sliding from a place towards the point would end, without going.
    static Reached Reach(const Reached& from, const Vec3& point);
    void Place();

    std::unique_ptr<dtPathCorridor> corridor_;
    Vec3 position_{};
    Vec3 destination_{};
    Vec3 velocity_{};
    float pace_ = 0;
    float sinceShortcut_ = 0;
    unsigned meshVersion_ = 0;
    bool hasPath_ = false;
    bool pathIsPartial_ = false;
    /// It has gone as far towards `destination_` as this mesh allows, so asking again needs no search.
    bool atPathEnd_ = false;
};

}  // namespace velmora
