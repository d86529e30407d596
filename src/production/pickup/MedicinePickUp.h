#pragma once

#include "engine/core/Component.h"
#include "production/items/Medicine.h"

namespace velmora {

class MedicineDropIntoTable;
class MedicineHolder;
class MedicinePickUpPosition;
class MedicineStackHolder;
class Mover;
class PlayerController;
class PlayerHints;

/// The player's hands at pick-up points and shelves: standing still, they take what fits and shelve what belongs.
class MedicinePickUp : public Component {
public:
    /// Raised for each item put on a shelf.
    static inline Event<MedicineType> m_CheckDropIntoTableTask;

    Required<MedicineHolder> m_MedicineHolder;
    Required<Mover> m_Mover;
    Required<PlayerController> playerController;
    Required<PlayerHints> m_PlayerHints;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // A Source is a pick-up point or a shelf.
    template <class Source>
    void Arrive(Source& source, Ref<Source>& current);
    template <class Source>
    Medicine* Reach(Source& source);

    bool HandsAreFree() const;
    /// `ingredientAlone`: an ingredient is taken only into an empty stack.
    bool Fits(const Medicine& item, bool ingredientAlone) const;
    void RemindOfFullStack();
    void Carry(Medicine& item);
    void Shelve(MedicineDropIntoTable& point);

    Ref<MedicinePickUpPosition> m_MedicinePickUpPosition;
    Ref<MedicineStackHolder> m_MedicineStackHolder;
    /// The shelf whose take spot the player is in. Nothing is shelved meanwhile, or it would go back and forth.
    Ref<MedicineStackHolder> m_MedicinePick;

    bool m_HintActivated = false;
    bool m_MedicineTaked = false;
    float m_HintShowTime = 0;
};

}  // namespace velmora
