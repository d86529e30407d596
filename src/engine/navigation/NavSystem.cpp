/*
 * Takes areas off the mesh while they move, puts them back once they rest, and steps the agents
 * while time runs. Placing or lifting an area just marks tiles as stale; they are rebuilt when
 * mesh() is next asked for.
 */
#include "engine/navigation/NavSystem.h"

#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr int kFramesToSettle = 3;

}  // namespace

void NavSystem::Add(NavArea& area) {
    areas_.Add(area);
    Place(area);
}

void NavSystem::Lift(NavArea& area) {
    if (const auto footprint = std::exchange(area.placed_, std::nullopt)) mesh_.Invalidate(*footprint);
}

void NavSystem::PlaceAllAreas() {
    areas_.ForEach([this](NavArea& area) { Place(area); });
}

void NavSystem::Step() {
    areas_.ForEach([this](NavArea& area) { Watch(area); });
    if (Time::delta() <= 0) return;

    // The crowd is gathered before anyone steps, so agents see each other where they stood at the
    // start of the step, whatever order they run in.
    crowd_.clear();
    agents_.ForEach([this](const NavAgent& agent) {
        if (agent.radius > 0) crowd_.push_back({agent.position_, agent.radius, &agent});
    });
    agents_.ForEach([this](NavAgent& agent) { agent.Step(Time::delta(), crowd_); });
}

void NavSystem::Place(NavArea& area) {
    area.seenPose_ = area.transform().poseVersion();
    const Footprint footprint = area.footprint();
    if (area.placed_ == footprint) return;
    Lift(area);
    area.placed_ = footprint;
    mesh_.Invalidate(footprint);
}

void NavSystem::Watch(NavArea& area) {
    const unsigned pose = area.transform().poseVersion();
    // The frame of a move sets the count to 0; the next three frames at rest count 1, 2, 3, and
    // the third places the area. The exchange stands first so that the pose is recorded even when
    // the footprint stays the same.
    if (std::exchange(area.seenPose_, pose) != pose && area.placed_ != area.footprint()) {
        Lift(area);
        area.stillFrames_ = 0;
    } else if (!area.placed_ && ++area.stillFrames_ >= kFramesToSettle) {
        Place(area);
    }
}

void NavSystem::Refresh() {
    std::vector<Footprint> floors, obstacles;
    areas_.ForEach([&](const NavArea& area) {
        // A footprint without any size is left out here, because the tiles grow the footprints
        // they take in by a margin.
        if (area.placed_ && area.placed_->halfSize != Vec2(0))
            (area.walkable_ ? floors : obstacles).push_back(*area.placed_);
    });
    mesh_.Refresh(floors, obstacles);
}

}  // namespace velmora
