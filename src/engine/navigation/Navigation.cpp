/*
 * Answers questions about the mesh through the run's NavSystem, whose mesh() first rebuilds stale
 * tiles, so the answers reflect the areas as placed at that moment.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavSystem.h"

namespace velmora {

float NavPath::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += Distance(corners[i - 1], corners[i]);
    return total;
}

namespace Navigation {

NavPath FindPath(const Vec3& from, const Vec3& to) {
    NavMesh& mesh = PerRun<NavSystem>().mesh();
    const NavMesh::Spot start = mesh.FindFooting(from);
    if (!start) return {};
    const NavMesh::Route route = mesh.FindRoute(start, to);
    // The first corner is the footing found for `from`, which can lie metres away from it.
    return {mesh.CornersOf(start.point, route), route.complete};
}

std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) {
    // Unlike FindFooting, this does not pass over pockets.
    const NavMesh::Spot nearest = PerRun<NavSystem>().mesh().FindNearest(point, maxDistance);
    return nearest ? std::optional(nearest.point) : std::nullopt;
}

bool IsOnMesh(const Vec3& point) {
    return NearestPoint(point, NavMesh::kOnMesh).has_value();
}

void Rebuild() {
    // Tiles are just marked here; the next question to the mesh pays for building them.
    PerRun<NavSystem>().PlaceAllAreas();
}

}  // namespace Navigation
}  // namespace velmora
