#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "production/pickup/IMedicneSpawner.h"

namespace velmora {

class MedicinePooler;
class RugPlane;
class SoundEffect;

/// The points in which one output holder differs from another.
struct HolderStyle {
    /// What one start produces.
    enum class Filling {
        Batch,     ///< Every free slot, m_SpawnTime apart. They are offered once all are filled.
        OneItem,   ///< One product. It is offered while more may follow.
        AllAtOnce  ///< Every free slot, in the same instant.
    };
    /// How a product gets from m_SpawnPosition to its slot.
    enum class Flight {
        None,          ///< It appears in the slot.
        MoveThenJump,  ///< By way of m_MovePosition; it can be taken from the start of the jump.
        Jump,
        Slide,  ///< It can be taken once it has arrived.
        Drop    ///< A slide with a bounce.
    };

    Filling filling = Filling::Batch;
    Flight flight = Flight::MoveThenJump;
    /// A jumping product turns to its slot's rotation.
    bool turnsToSlot = true;
    /// A jump rises by one whatever m_JumpPower says.
    bool jumpsAtUnitPower = false;
    /// Filling::OneItem: the count at which the pick-up point opens, or fewer when every slot is taken.
    int offersAt = 1;
    /// A batch that ends full opens the point again, even while it is open.
    bool reoffers = false;
    /// The point opens, and the machine hears that it has been emptied, without the usual waits.
    bool immediate = false;
    /// The point takes no one while it grows or shrinks.
    bool guardsPickUp = false;
};

/// Where a machine's products wait, and the pick-up point that is there only while they do.
/// A subclass states its HolderStyle.
class OutputHolder : public Component, public IMedicneSpawner {
public:
    struct SpawnLocation {
        Ref<Transform> m_SpawnLocation;
        /// The product that can be taken.
        Ref<Medicine> m_SpawnedMedicine;
        /// No product lies here or is on its way.
        bool m_IsFreeSlot = true;
    };

    std::vector<SpawnLocation> m_SpawnMedicine;
    /// Needed as far as the style's flight uses them.
    Ref<Transform> m_SpawnPosition;
    Ref<Transform> m_MovePosition;
    MedicineType m_MedicineType = MedicineType::Pill;
    float m_SpawnTime = 1;
    /// Of each leg of a flight, and of the wait before the pick-up point opens.
    float m_MoveTime = 1;
    float m_JumpPower = 1;
    /// The pick-up point's object, authored inactive.
    Required<GameObject> m_MedicinePickUp;
    Required<RugPlane> m_Rugplane;
    /// None plays the common one.
    Ref<SoundEffect> spawnSound;

    /// The last product has been taken.
    Event<> m_ActivateIngridiantSpot;
    /// Products are about to be offered.
    Event<> m_EndSpawnMedicine;

    void StartSpawnMedicine();

    /// Products leave in the reverse of the slots' order.
    Medicine* ReturnMedicine() override;
    void TakeMedicine() override;
    MedicineType ReturnMedicineType() const override { return m_MedicineType; }
    bool ReturnIsFreeSpace() const override { return ReturnSpawnedMedicineCount() < std::ssize(m_SpawnMedicine); }

    /// Those still on their way included.
    int ReturnSpawnedMedicineCount() const;
    bool empty() const { return ReturnSpawnedMedicineCount() == 0; }
    /// Each start places one product, rather than filling every free slot.
    bool fillsOneItem() const { return style_.filling == HolderStyle::Filling::OneItem; }

protected:
    explicit OutputHolder(const HolderStyle& style) : style_(style) {}

    /// Asked once for each product that flies.
    virtual Transform& NextSpawnPoint() { return *m_SpawnPosition; }
    virtual Transform& NextMovePoint() { return *m_MovePosition; }
    virtual void OnPlaced() {}

private:
    Routine FillSlots();
    bool PlaceOne();
    void PlacedNothing();
    void Fly(Medicine& item, SpawnLocation& slot);
    void JumpToSlot(Medicine& item, SpawnLocation& slot);
    void ActivatePickUpPosition();
    void Offer();
    void Withdraw();
    void SwitchVolume(bool on);

    const HolderStyle style_;
    Ref<MedicinePooler> m_MedicinePooler;
    SpawnLocation* m_TakedMedicine = nullptr;
    /// From the offer until the last product has been taken.
    bool offering_ = false;
};

}  // namespace velmora
