/*
 * Builds a floor in two phases. Place creates a fixture's objects and lets the fixture fill in its
 * Site; wiring queued meanwhile waits for FinishWiring, which drains the queue and then compares
 * footprints. Duplicate names, unknown ids, missing parts and overlaps throw
 * std::invalid_argument.
 */
#include "content/floor/Floor.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/navigation/Footprint.h"

namespace velmora::content {

GameObject& Site::AddMarker(GameObject& parent, std::string name, const Vec3& at, float yaw) {
    GameObject& marker = parent.AddChild(std::move(name), at, yaw);
    markers.push_back(&marker);
    return marker;
}

std::string Site::saveId() const {
    return floor.SaveId(id);
}

std::string Floor::SaveId(std::string_view name) const {
    return fmt::format("floor{}/{}", number_, name);
}

Site& Floor::Place(const std::string& id, const std::string& department, const Vec3& at, float yaw,
                   const Fixture& fixture) {
    // Checked before anything is created, so a refused row leaves no objects under the root.
    if (std::ranges::find(sites_, id, &Site::id) != sites_.end()) {
        throw std::invalid_argument(fmt::format("Floor {} has two fixtures named '{}'", number_, id));
    }
    GameObject& root = root_.AddChild(id, at, yaw);
    // Appending to a deque keeps references to its elements valid, so a Site& held by a caller or
    // by queued wiring survives later placements.
    Site& site = sites_.emplace_back(Site{*this, id, department, root, root.AddChild(id + " body")});
    fixture(site);
    return site;
}

Site& Floor::site(std::string_view id) {
    const auto found = std::ranges::find(sites_, id, &Site::id);
    if (found == sites_.end()) throw std::invalid_argument(fmt::format("Floor {} has no fixture '{}'", number_, id));
    return *found;
}

Site* Floor::SiteOf(const GameObject& object) {
    const auto holds = [&](const Site& site) { return &object == &site.root || object.IsChildOf(site.root); };
    const auto found = std::ranges::find_if(sites_, holds);
    return found == sites_.end() ? nullptr : &*found;
}

void Floor::FinishWiring() {
    // Wiring may ask for more wiring, which then runs last.
    for (; !wiring_.empty(); wiring_.pop_front()) wiring_.front()();
    RefuseOverlaps();
}

namespace {

// With the site turned by 180 degrees, the axis is (-1, 0) and its perpendicular (0, -1), so a
// footprintCenter of (2, 3) shifts the ground by (-2, -3). The size is passed on as half extents:
// 4 by 2 becomes 2 by 1.
Footprint GroundOf(const Site& site) {
    const Vec3 forward = site.root.rotation() * kRight;
    const Vec2 axis = glm::normalize(Vec2{forward.x, forward.z});
    const Vec2 origin{site.root.position().x, site.root.position().z};
    const Vec2 offset = axis * site.footprintCenter.x + Vec2{-axis.y, axis.x} * site.footprintCenter.y;
    return {origin + offset, site.footprint / 2.0f, axis};
}

}  // namespace

void Floor::RefuseOverlaps() const {
    for (auto first = sites_.begin(); first != sites_.end(); ++first) {
        if (first->footprint == Vec2{0}) continue;
        // Starting after `first` compares each pair once and no site with itself; a footprint left
        // at zero claims no ground.
        for (auto second = std::next(first); second != sites_.end(); ++second) {
            if (second->footprint == Vec2{0} || !GroundOf(*first).Overlaps(GroundOf(*second))) continue;
            throw std::invalid_argument(
                fmt::format("On floor {}, '{}' and '{}' stand on each other", number_, first->id, second->id));
        }
    }
}

void Floor::ThrowMissing(const std::type_info& type, std::string_view where) {
    throw std::invalid_argument(fmt::format("'{}' has no {}", where, TypeName(type)));
}

}  // namespace velmora::content
