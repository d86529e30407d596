#include "content/floor/Furniture.h"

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

}  // namespace velmora::content
