#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Mesh.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora::content {

class Floor;

/// How a purchase pad sells a fixture. The step table decides whether there is a pad, and its price.
struct Sale {
    enum class Kind {
        Object,   ///< The pad shows the body.
        Worker,   ///< The pad hires the `IWorkerStats` on the body.
        Upgrade,  ///< The pad raises the `IUpgrade` on the body, which stands there from the start.
    };

    LabelEnum label{};
    /// What the price label shows.
    MeshPtr icon;
    /// Where the pad lies, relative to the site.
    Vec3 padAt = kZero;
    Kind kind = Kind::Object;
    /// Binds whatever else must happen when it is bought or restored.
    std::function<void(EventList& activation)> onBought;
};

/// The place on a floor where one fixture is built, about a local origin, with its front towards -Z.
struct Site {
    Floor& floor;
    /// The row's name: unique on the floor, and the name of `root`.
    std::string id;
    /// Things that work together (a station and its chairs, a nurse and her beds) share a department.
    std::string department;
    /// Placed and turned, and on from the start: for what must exist before the purchase, or never shrink.
    GameObject& root;
    /// The child of `root` that a pad or a crate brings into being; on from the start when no step names it.
    GameObject& body;

    // The rest is for the fixture to fill in.

    /// The ground it takes, pads included, as (x, z) about `footprintCenter`. Footprints must not overlap.
    Vec2 footprint{};
    Vec2 footprintCenter{};
    /// Wherever someone has to be able to walk to.
    std::vector<const Transform*> markers;
    /// None when it cannot be sold on a pad.
    std::optional<Sale> sale;

    /// A child of `parent` that someone will walk to and face along; the content check proves it reachable.
    GameObject& AddMarker(GameObject& parent, std::string name, const Vec3& at, float yaw = 0);
    /// This fixture's key in the store.
    std::string saveId() const;
};

/// Builds one thing that stands on a floor. It finds what it needs of the rest through Floor::Wire, so that placing it
/// is one table row. Functions such as `Shelf(MedicineType::Pill)` make these.
using Fixture = std::function<void(Site& site)>;

}  // namespace velmora::content
