#include "content/floor/Floor.h"

#include <fmt/core.h>

#include <stdexcept>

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
    if (std::ranges::find(sites_, id, &Site::id) != sites_.end()) {
        throw std::invalid_argument(fmt::format("Floor {} has two fixtures named '{}'", number_, id));
    }
    GameObject& root = root_.AddChild(id, at, yaw);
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
}

void Floor::ThrowMissing(const std::type_info& type, std::string_view where) {
    throw std::invalid_argument(fmt::format("'{}' has no {}", where, TypeName(type)));
}

}  // namespace velmora::content
