#pragma once

#include <functional>
#include <vector>

#include "content/kit/Model.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "production/items/Medicine.h"

namespace velmora::content {

/// One row of the item table.
struct ItemSpec {
    MedicineType kind;
    /// At most about 0.5 wide and 0.36 deep, with its front to the camera. It is centred and measured automatically.
    std::function<Model()> model;
    Medicine::ObjectType type = Medicine::ObjectType::Medicine;
    int slots = 1;
    /// Adds whatever else the item's object carries.
    Prefab extras;
};

inline constexpr auto kIngredient = Medicine::ObjectType::Ingridiant;

/// The items of all floors.
const std::vector<ItemSpec>& ItemTable();

/// The item's mesh, centred on the origin; none for a kind that is not in the table.
MeshPtr ItemModel(MedicineType kind);
ui::Sprite ItemIcon(MedicineType kind);
/// How far above a surface the item's centre lies when it rests there.
Vec3 RestingLift(MedicineType kind);

/// Makes `root` an item of the kind.
Medicine& BuildItem(GameObject& root, MedicineType kind);
/// The same, shown as `look`: for a floor on which a kind stands for something else.
Medicine& BuildItem(GameObject& root, MedicineType kind, MeshPtr look);

/// The basket of fruit that the cafeteria presses into juice.
MeshPtr FruitBasketModel();

}  // namespace velmora::content
