#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMesh.h"

namespace velmora {

/// Keeps the mesh in step with the floors and obstacles, and walks the agents. Private to this folder.
class NavSystem final : public System {
public:
    NavSystem() : System(Phase::Navigation) {}

    void Add(NavAgent& agent) { agents_.Add(agent); }
    void Add(NavArea& area);
    void Lift(NavArea& area);
    void PlaceAllAreas();

    /// Up to date with every placed area.
    NavMesh& mesh() {
        if (mesh_.stale()) Refresh();
        return mesh_;
    }

    void Step() override;

private:
    void Place(NavArea& area);
    void Watch(NavArea& area);
    void Refresh();

    NavMesh mesh_;
    Registry<NavArea> areas_;
    Registry<NavAgent> agents_;
    std::vector<NavAgent::Presence> crowd_;
};

}  // namespace velmora
