/*
 * Builds a medicine counter with one bay for each kind in the list it is given. A bay holds a pile
 * on the counter top, a worker marker behind it and a pick-up pad in front, and the pad's desk
 * component points at its own pile. Once the bays stand, a callback left with the floor gives the
 * player the component that takes items from such pads.
 */
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/machines/Supplies.h"
#include "content/models/Amenities.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "production/Tags.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/ItemPickUpPositionFromDesk.h"
#include "production/pickup/MedicinePickUpFromTable.h"
#include "production/pickup/TableMedicineHolder.h"
#include "production/player/Mover.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The player waits on a pad in front of each pile; the worker stacks it from behind.
constexpr float kPadFront = models::kCounterDepth / 2 + 0.7f;
// Both distances are measured from the counter's middle: the worker stands on the +z side, and the
// pad distance is negated where it is used.
constexpr float kWorkerBehind = models::kCounterDepth / 2 + 0.55f;
constexpr Vec3 kPickUpVolume{1.1f, 2, 1.1f};
constexpr float kLabelHeight = 2.1f;
/// The counter is there to save the player the trip to the machines, so an item is handed over briskly.
constexpr float kSecondsPerItem = 1;

/// The player takes from the desk while standing on a pad; one such hand serves every desk.
void LetPlayerTakeFromDesks(Floor& floor) {
    // Each desk leaves such a callback, and the check for an existing component makes the later
    // ones do nothing for a player already equipped.
    floor.Wire([&floor] {
        for (MedicineHolder* stack : floor.All<MedicineHolder>()) {
            if (!stack->m_IsPlayer || !stack->m_RootObject) continue;
            GameObject& player = stack->m_RootObject->gameObject();
            if (player.GetComponent<MedicinePickUpFromTable>()) continue;
            auto& hands = player.AddComponent<MedicinePickUpFromTable>();
            hands.m_MedicineHolder = *stack;
            hands.m_Mover = player.GetComponent<Mover>();
        }
    });
}

}  // namespace

// The closure owns its copy of the list, so it can run after the caller's vector is gone. Bays
// follow the list's order along +x, and a repeated kind gets a bay of its own.
Fixture PharmacyDesk(std::vector<MedicineType> kinds) {
    return [kinds = std::move(kinds)](Site& site) {
        const int piles = static_cast<int>(kinds.size());
        const float width = models::kCounterBay * static_cast<float>(piles);
        GameObject& body = site.body;
        AddModel(body, "Counter", Cached(models::PharmacyCounter, kGreen, piles));
        body.AddComponent<NavObstacle>(Vec2{width, models::kCounterDepth});

        for (int bay = 0; bay < piles; ++bay) {
            const MedicineType kind = kinds[bay];
            // Centres the row on the body: three piles lie at -1, 0 and 1 bay widths, two at -0.5
            // and 0.5.
            const float x = (static_cast<float>(bay) - static_cast<float>(piles - 1) / 2) * models::kCounterBay;
            auto& pile = body.AddChild("Pile", {x, models::kCounterTop, 0}).AddComponent<TableMedicineHolder>();
            pile.m_MedicineType = kind;
            pile.m_MovePosition = site.AddMarker(body, "Worker", {x, 0, kWorkerBehind}, 180);

            GameObject& spot = body.AddChild("PickUp", {x, 0, -kPadFront});
            spot.SetTag(tags::kMedicinePickUpFromTable);
            // Raised by half its height of 2, so the volume stands on the floor.
            spot.AddComponent<BoxCollider>(kPickUpVolume, kUp * (kPickUpVolume.y / 2));
            auto& desk = spot.AddComponent<ItemPickUpPositionFromDesk>();
            desk.m_TableMedicineHolder = pile;
            desk.m_PickUpMedicineMaxTime = kSecondsPerItem;
            desk.m_LabelPosition = body.AddChild("Label", {x, kLabelHeight, 0});
            AddRug(spot, {}, {.size = {1.1f, 1.1f}, .icon = ItemIcon(kind)});
            site.AddMarker(spot, "Player", {});
        }

        // The depth comes to the counter's plus 2; shifted by -0.1, it ends 1.1 before the counter
        // and 0.9 behind it, which takes in the worker at 0.55.
        site.footprint = {width + 0.2f, 2 * kPadFront + 0.6f};
        site.footprintCenter = {0, -0.1f};
        site.sale = Sale{.label = LabelEnum::ExpandLabel, .padAt = {0, 0, -kPadFront}};
        LetPlayerTakeFromDesks(site.floor);
    };
}

}  // namespace velmora::content
