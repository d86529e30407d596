#pragma once

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MedicinePooler;
class SoundEffect;

/// Anything that is carried: a medicine, an ingredient, a meal, a swaddled baby. Its visible parts are children of
/// its object, centred on it. It is in use while its object is switched on, and free for the pool otherwise.
class Medicine : public Component {
public:
    using MedicineType = velmora::MedicineType;
    /// An ingredient fills a whole carry stack by itself.
    enum class ObjectType { Ingridiant, Medicine };

    MedicineType m_MedicineType = MedicineType::Pill;
    ObjectType m_ObjectType = ObjectType::Medicine;
    int SlotSpaceRequirement = 1;
    float m_High = 0;
    /// Played as the item lands in a carry stack.
    Ref<SoundEffect> pickupSoundAddon;

    MedicineType ReturnMedicineType() const { return m_MedicineType; }
    ObjectType ReturnObjectType() const { return m_ObjectType; }
    int ReturnSlotSpaceRequirement() const { return SlotSpaceRequirement; }
    float ReturnObjectHigh() const { return m_High; }
    bool IsIngredient() const { return m_ObjectType == ObjectType::Ingridiant; }

    /// Shows or hides what is seen of the item, which stays in use.
    void ShowVisuals(bool show);

    void SetPool(MedicinePooler* pool);
    /// Does nothing for an item that belongs to no pool.
    void OnMedicineReturnToPool();

private:
    Ref<MedicinePooler> m_MedicinePooler;
};

}  // namespace velmora
