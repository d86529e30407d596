/*
 * Gathers the floors' rows into one table and turns a row into a mesh, an icon or a working item.
 * Meshes and heights come from the same Cached entry, so each kind is drawn and measured once.
 */
#include "content/items/Items.h"

#include <map>
#include <stdexcept>

#include "content/items/FloorItems.h"
#include "content/kit/Kit.h"

namespace velmora::content {
namespace {

// The pointer stays valid because the table never changes once built. If a kind has two rows, the
// first wins.
const ItemSpec* FindItem(MedicineType kind) {
    const auto row = std::ranges::find(ItemTable(), kind, &ItemSpec::kind);
    return row == ItemTable().end() ? nullptr : &*row;
}

const ItemSpec& RequireItem(MedicineType kind) {
    if (const ItemSpec* item = FindItem(kind)) return *item;
    throw std::invalid_argument("The item table has no " + std::string(NameOf(kind)));
}

Model CentredModel(MedicineType kind) {
    const MeshPtr drawn = RequireItem(kind).model().Build();
    return Model().Add(*drawn, -drawn->bounds().center());
}

float HeightOf(MedicineType kind) {
    return Cached(CentredModel, kind)->bounds().size().y;
}

}  // namespace

const std::vector<ItemSpec>& ItemTable() {
    // Filled on the first call. The floor functions must not call ItemTable() themselves, as that
    // would re-enter this initialiser.
    static const std::vector<ItemSpec> table = [] {
        std::vector<ItemSpec> all;
        for (const auto rowsOfFloor : kItemsByFloor) std::ranges::move(rowsOfFloor(), std::back_inserter(all));
        return all;
    }();
    return table;
}

MeshPtr ItemModel(MedicineType kind) {
    return FindItem(kind) ? Cached(CentredModel, kind) : nullptr;
}

ui::Sprite ItemIcon(MedicineType kind) {
    const MeshPtr model = ItemModel(kind);
    return model ? ui::Sprite::OfMesh(model) : ui::Sprite();
}

Vec3 RestingLift(MedicineType kind) {
    return kUp * (HeightOf(kind) / 2);
}

Medicine& BuildItem(GameObject& root, MedicineType kind) {
    return BuildItem(root, kind, ItemModel(kind));
}

// RequireItem throws for an unknown kind before `root` is touched.
Medicine& BuildItem(GameObject& root, MedicineType kind, MeshPtr look) {
    const ItemSpec& row = RequireItem(kind);
    AddModel(root, "Model", std::move(look));
    auto& item = root.AddComponent<Medicine>();
    item.m_MedicineType = kind;
    item.m_ObjectType = row.type;
    item.SlotSpaceRequirement = row.slots;
    // Measured from the table's own model, even when `look` is another mesh.
    item.m_High = HeightOf(kind);
    if (row.extras) row.extras(root);
    return item;
}

}  // namespace velmora::content
