/*
 * Builds the places where items are dispensed, stored, delivered and thrown away, and the managers
 * that serve them across a floor. A fixture function only returns a closure that keeps its
 * arguments by value; the objects are made when that closure is called with a site. It then fills
 * the site's body and reports the ground it covers, pads included. The shelf and the supply pile
 * share one rack builder. Links to objects that other code places on the floor are made in
 * callbacks passed to the floor's Wire.
 */
#include "content/machines/Supplies.h"

#include <map>
#include <string>

#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/FloorItems.h"
#include "content/kit/Kit.h"
#include "content/machines/Trades.h"
#include "content/models/Stations.h"
#include "core/saving/SaveableEntity.h"
#include "engine/Gameplay.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/amenities/Trash.h"
#include "patients/beds/RoomMedicineStackHolder.h"
#include "production/Tags.h"
#include "production/drop/MedicineDropIntoTable.h"
#include "production/drop/MedicineDropPositionsManager.h"
#include "production/items/MedicineHolder.h"
#include "production/items/MedicinePooler.h"
#include "production/pickup/CheckToDestroyObject.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "production/pickup/SpawnMedicine.h"
#include "production/pickup/WareHouseManager.h"

namespace velmora::content {
namespace {

constexpr float kPad = 1.2f;
/// How far in front of a stand's origin its pad lies.
constexpr float kPadDepth = 1.05f;
constexpr Vec3 kVolume{kPad, 1, kPad};
// Two pads of 0.95, centred at -0.52 and 0.52, leave a gap of 0.09, so the take and drop volumes
// of a shelf do not overlap.
constexpr float kShelfPadX = 0.52f;
constexpr float kShelfPad = 0.95f;
constexpr int kDispenserSlots = 3;
constexpr float kDispenserSlotSpacing = 0.22f;
constexpr Vec3 kCountAbove{0, 2.0f, 0};
constexpr float kLidOpen = -100;

/// A trigger volume that stands on the floor.
Collider& AddVolume(GameObject& object, std::string_view tag, Vec3 size, Vec3 at = {}) {
    // The tag is set on the whole object, so volumes with different meanings need separate
    // objects. The collider's centre is raised by half its height: a volume 1 high reaches from 0
    // to 1.
    object.SetTag(tag);
    return object.AddComponent<BoxCollider>(size, at + kUp * (size.y / 2));
}

Sale SaleAt(LabelEnum label, MedicineType kind, Vec3 padAt) {
    return {.label = label, .icon = ItemModel(kind), .padAt = padAt};
}

/// A stand's pad in front, on `parent`, with its holder apart so that a machine can hide it.
MedicinePickUpPosition& AddPickUpPoint(Site& site, GameObject& parent, Vec3 at, IMedicneSpawner& spawner,
                                       MedicineType kind) {
    // The trigger and the worker's marker sit on the point itself and only the rug on the child
    // `Pad`, so hiding the holder leaves the other two in place.
    GameObject& object = parent.AddChild("PickUp", at);
    auto& point = object.AddComponent<MedicinePickUpPosition>();
    point.m_MedicineSpawner = spawner;
    point.m_BoxCollider = AddVolume(object, tags::kMedicinePickUp, kVolume);
    GameObject& holder = object.AddChild("Pad");
    point.m_RugPlaneHolder = holder;
    point.m_RugPlane = AddRug(holder, {}, {.size = {kPad, kPad}, .icon = ItemIcon(kind)});
    point.m_AiMovePosition = site.AddMarker(object, "Worker", {});
    return point;
}

/// A shelf's slots, with an item standing on each floor.
void AddSlots(MedicineStackHolder& shelf, GameObject& parent, MedicineType kind, int count, bool filled) {
    // `count` must not exceed the size of kShelfSlots, as the index is not checked here.
    for (int slot = 0; slot < count; ++slot) {
        GameObject& place = parent.AddChild("Slot", models::kShelfSlots[slot] + RestingLift(kind));
        Ref<Medicine> item;
        if (filled) item = BuildItem(place.AddChild(std::string(NameOf(kind))), kind);
        // An empty slot is recorded as well, with a null item, so the shelf has a place for each
        // item that is brought later.
        shelf.m_MedicineStackHolder.push_back({.m_SpawnLocation = place, .m_SpawnedMedicine = item});
    }
}

/// The rack's take pad on the right and, for a shelf that is stocked, its drop pad on the left.
MedicineStackHolder& AddRack(Site& site, GameObject& parent, MedicineType kind, int slots, bool filled) {
    constexpr Vec3 kTakeAt{kShelfPadX, 0, -kPadDepth};

    GameObject& rack = parent.AddChild("Rack");
    AddModel(rack, "Model", Cached(models::MedicineShelf, TradeColor(kind)));
    rack.AddComponent<NavObstacle>(models::kMedicineShelfFootprint);
    auto& shelf = rack.AddComponent<MedicineStackHolder>();
    shelf.m_MedicineType = kind;
    // The take volume belongs to the rack object and is merely shifted to the right, so the rack's
    // tag stands for taking. A drop pad therefore needs an object of its own.
    AddVolume(rack, tags::kMedicinePickUpFromTable, {kShelfPad, 1, kShelfPad}, kTakeAt);
    AddSlots(shelf, rack, kind, slots, filled);
    shelf.m_RugPlane = AddRug(rack, kTakeAt, {.size = {kShelfPad, kShelfPad}, .icon = ItemIcon(kind)});
    shelf.m_AiNursesMovePosition = site.AddMarker(rack, "Nurse", kTakeAt);
    // The worker's marker is on the left, where Shelf puts its drop pad, and the nurse's on the
    // right, where items are taken.
    shelf.m_AiMovePosition = site.AddMarker(rack, "Worker", {-kShelfPadX, 0, -kPadDepth});
    shelf.m_LabelMedicineCountEnumPosition = rack.AddChild("Count", kCountAbove);
    return shelf;
}

/// Opens the lid while someone stands at the bin.
class BinLid final : public Component {
public:
    Ref<Transform> lid;

private:
    // Only the player moves the lid; anyone else who comes to the bin leaves it as it is.
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(tags::kPlayer)) Swing(kLidOpen);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag(tags::kPlayer)) Swing(0);
    }
    void Swing(float degrees) {
        // A tween still running from the last step in or out is stopped first, or two of them
        // would turn the lid in different directions.
        tween::Kill(*lid);
        tween::LocalRotate(*lid, Euler({degrees, 0, 0}), kPopSeconds).SetEase(Ease::OutBack);
    }
};

}  // namespace

void AddProductionManagers(Floor& floor) {
    GameObject& pool = floor.root().AddChild("MedicinePooler");
    auto& pooler = pool.AddComponent<MedicinePooler>();
    for (const ItemSpec& item : ItemTable()) {
        // The kind is copied into the builder, since `item` refers to the table's row only within
        // this loop. The pool is given a way to make each item, not an item.
        pooler.m_Medicine[item.kind] = [kind = item.kind](GameObject& root) { BuildItem(root, kind); };
    }

    floor.root().AddChild("WareHouseManager").AddComponent<WareHouseManager>();
    // Each department's shelves make one group, which announces itself to the storage.
    floor.Wire([&floor] {
        std::map<std::string, Ref<RoomMedicineStackHolder>> rooms;
        for (Site& site : floor.sites()) {
            for (MedicineStackHolder* shelf : site.root.GetComponentsInChildren<MedicineStackHolder>()) {
                // Looking up a department for the first time adds a null entry, and only then is
                // its group created. Later shelves of the department join that group, and a
                // department without shelves gets none.
                Ref<RoomMedicineStackHolder>& room = rooms[site.department];
                if (!room)
                    room = floor.root().AddChild(site.department + "Shelves").AddComponent<RoomMedicineStackHolder>();
                room->m_MedicineStackHolder.emplace_back(*shelf);
            }
        }
    });
    auto& drops = floor.root().AddChild("MedicineDropPositionsManager").AddComponent<MedicineDropPositionsManager>();
    floor.Wire([&floor, &drops] {
        // Stacks that are not the player's are passed over. With several player stacks each would
        // be subscribed, but m_MedicineHolder would keep the last one found.
        for (MedicineHolder* stack : floor.All<MedicineHolder>()) {
            if (!stack->m_IsPlayer) continue;
            drops.m_MedicineHolder = *stack;
            // The stack tells at each landing and each removal, the moments at which what it carries changes.
            stack->m_PlayerEvent.Subscribe(drops, &MedicineDropPositionsManager::ActivateMedicineDropPosition);
        }
    });
}

Fixture Dispenser(MedicineType kind, LabelEnum label) {
    return [kind, label](Site& site) {
        const IngredientStyle style = IngredientStyleOf(kind);
        AddModel(site.body, "Model", Cached(models::Dispenser, style.color, style.look));
        site.body.AddComponent<NavObstacle>(models::kDispenserFootprint);
        auto& dispenser = site.body.AddComponent<SpawnMedicine>();
        dispenser.SetMedicineType(kind);
        for (int slot = 0; slot < kDispenserSlots; ++slot) {
            // Centres the slots on the stand: three of them 0.22 apart get x = -0.22, 0 and 0.22.
            const float x = (static_cast<float>(slot) - (kDispenserSlots - 1) / 2.0f) * kDispenserSlotSpacing;
            GameObject& place =
                site.body.AddChild("Slot", models::kDispenserTakeAt + Vec3{x, 0, 0} + RestingLift(kind));
            dispenser.m_SpawnMedicine.push_back({.m_SpawnLocation = place});
        }
        AddPickUpPoint(site, site.body, {0, 0, -kPadDepth}, dispenser, kind);

        // Covers the stand and its pad together, from the pad's front edge at 1.05 + 0.6 = 1.65 to
        // the stand's back. A stand 0.8 deep gives a depth of 2.05 and a centre at (0.4 - 1.65) /
        // 2 = -0.625.
        site.footprint = {std::max(kPad, models::kDispenserFootprint.x),
                          kPadDepth + kPad / 2 + models::kDispenserFootprint.y / 2};
        site.footprintCenter = {0, (models::kDispenserFootprint.y / 2 - kPadDepth - kPad / 2) / 2};
        site.sale = SaleAt(label, kind, {0, 0, -kPadDepth});
    };
}

Fixture Shelf(MedicineType kind, LabelEnum label) {
    return [kind, label](Site& site) {
        // Uses each slot that the rack model offers, and starts out empty.
        MedicineStackHolder& shelf =
            AddRack(site, site.body, kind, static_cast<int>(models::kShelfSlots.size()), false);

        GameObject& drop = site.body.AddChild("Drop", {-kShelfPadX, 0, -kPadDepth});
        AddVolume(drop, tags::kMedicineDropIntoTable, {kShelfPad, 1, kShelfPad});
        auto& point = drop.AddComponent<MedicineDropIntoTable>();
        // The drop pad and the rack share one holder, so what is put down on the left can be taken
        // on the right.
        point.m_MedicineHolder = shelf;
        point.m_RugPlane = AddRug(drop, {}, {.size = {kShelfPad, kShelfPad}, .icon = ItemIcon(kind)});

        // The width, 2 * 0.52 + 0.95 = 1.99, reaches exactly to the outer edges of the two pads.
        site.footprint = {2 * kShelfPadX + kShelfPad,
                          kPadDepth + kShelfPad / 2 + models::kMedicineShelfFootprint.y / 2};
        site.footprintCenter = {0, (models::kMedicineShelfFootprint.y / 2 - kPadDepth - kShelfPad / 2) / 2};
        // The price pad is centred between the take and the drop pad, not on either of them.
        site.sale = SaleAt(label, kind, {0, 0, -kPadDepth});
    };
}

Fixture SupplyPile(MedicineType kind, int count) {
    return [kind, count](Site& site) {
        // The whole delivery hangs under `Pile` and not directly on the site's body, so it can be
        // destroyed as one object while the site remains. No sale is set for it, so it takes no
        // label.
        GameObject& pile = site.body.AddChild("Pile");
        pile.AddComponent<SaveableEntity>(site.saveId());
        MedicineStackHolder& shelf = AddRack(site, pile, kind, count, true);
        pile.AddComponent<CheckToDestroyObject>().m_MedicineStackHolder = shelf;

        site.footprint = {2 * kShelfPadX + kShelfPad,
                          kPadDepth + kShelfPad / 2 + models::kMedicineShelfFootprint.y / 2};
        site.footprintCenter = {0, (models::kMedicineShelfFootprint.y / 2 - kPadDepth - kShelfPad / 2) / 2};
    };
}

Fixture Trash() {
    return [](Site& site) {
        const models::TrashBinParts parts = models::TrashBin();
        AddModel(site.body, "Model", parts.body.Build());
        GameObject& lid = AddModel(site.body, "Lid", parts.lid.Build(), parts.lidHinge);
        site.body.AddComponent<NavObstacle>(models::kTrashBinFootprint);

        GameObject& spot = site.body.AddChild("Bin", {0, 0, -kPadDepth});
        AddVolume(spot, tags::kTrash, kVolume);
        // Qualified because plain `Trash` names the fixture function inside this namespace.
        auto& bin = spot.AddComponent<velmora::Trash>();
        bin.m_IntoTrashMovingPoint = site.body.AddChild("Mouth", models::kTrashBinMouth);
        bin.m_RugPlane =
            AddRug(spot, {}, {.size = {kPad, kPad}, .icon = ui::Sprite::Emoji("🗑"), .tint = palette::kGreen});
        bin.m_AiMovePosition = site.AddMarker(spot, "Worker", {});
        // BinLid sits on the object with the bin's volume, whose enter and exit calls it relies
        // on. The lid is a model of its own placed at its hinge, so it turns about that point.
        spot.AddComponent<BinLid>().lid = lid;

        site.footprint = {std::max(kPad, models::kTrashBinFootprint.x),
                          kPadDepth + kPad / 2 + models::kTrashBinFootprint.y / 2};
        site.footprintCenter = {0, (models::kTrashBinFootprint.y / 2 - kPadDepth - kPad / 2) / 2};
    };
}

}  // namespace velmora::content
