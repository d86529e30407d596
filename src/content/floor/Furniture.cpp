/*
 * Builds closures that fit a model, its obstacle and an optional sale onto a Site, and hands one
 * per piece to Floor::Place for each run.
 */
#include "content/floor/Furniture.h"

#include "content/floor/Floor.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "engine/navigation/NavArea.h"

namespace velmora::content {

Fixture Furniture(MeshPtr model, Vec2 footprint, std::optional<Sale> sale) {
    return [model = std::move(model), footprint, sale = std::move(sale)](Site& site) {
        AddModel(site.body, "Model", model);
        site.body.AddComponent<NavObstacle>(footprint);
        site.footprint = footprint;
        site.sale = sale;
    };
}

Fixture Furnishing(const Prop& prop, Color color) {
    constexpr float kPadFront = 1.0f;
    constexpr float kPadHalf = 0.6f;
    // `prop` is held by reference, so it must outlive the returned fixture; `color` is copied.
    return [&prop, color](Site& site) {
        const MeshPtr model = Cached(prop.model, color);
        // Runs first because it sets site.footprint to the prop alone, which the lines below
        // replace; the obstacle keeps the prop's own size.
        Furniture(model, prop.footprint,
                  Sale{.label = LabelEnum::ExpandLabel, .icon = model, .padAt = {0, 0, -kPadFront}})(site);
        const float back = prop.footprint.y / 2;
        const float front = -(kPadFront + kPadHalf);
        // A prop 1 deep has back 0.5 and front -1.6, giving depth 2.1 centred at -0.55.
        site.footprint = {std::max(prop.footprint.x, 2 * kPadHalf), back - front};
        site.footprintCenter = {0, (back + front) / 2};
    };
}

void PlaceFurnishingRuns(Floor& floor, std::span<const FurnishingRun> runs) {
    for (const FurnishingRun& run : runs) {
        for (int piece = 0; piece < run.count; ++piece) {
            const std::string id = run.count == 1 ? run.name : run.name + std::to_string(piece + 1);
            floor.Place(id, run.department, run.from + run.step * static_cast<float>(piece), run.yaw,
                        Furnishing(*run.prop, run.color));
        }
    }
}

}  // namespace velmora::content
