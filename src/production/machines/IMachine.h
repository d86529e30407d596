#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "production/items/Medicine.h"

namespace velmora {

class MedicinePickUpPosition;
class Transform;

/// One entry of a recipe. Each kind occurs at most once.
struct IgridiantNeeded {
    MedicineType m_IngridiantType;
    /// How many this batch has received.
    int m_IngridiantSum = 0;
    int m_IngridiantNeed = 1;
    /// The dispenser that supplies the kind; none for another machine's product.
    Ref<MedicinePickUpPosition> m_MedicinePIckUpPosition;

    bool IsComplete() const { return m_IngridiantSum == m_IngridiantNeed; }
};

using Recipe = std::vector<IgridiantNeeded>;

/// A production machine, as the player and the workers feed it.
class IMachine {
public:
    /// The machine would take an item of the kind now.
    virtual bool IsNeededIngridiant(MedicineType kind) const = 0;
    /// The machine lacks the kind but is busy: it is worth waiting.
    virtual bool IsGivingIngridient(MedicineType kind) const = 0;
    /// Takes over an item that IsNeededIngridiant() has just asked for, and that is off its carrier's stack.
    virtual void GiveIngridiant(Medicine& item) = 0;
    /// The live recipe; none while a two-recipe machine works.
    virtual const Recipe* ReturnIngridientList() = 0;
    virtual Transform& ReturnAiMovePosition() const = 0;
    virtual void ActivateRugPlane() = 0;
    virtual void DiActivateRugPlane() = 0;

protected:
    ~IMachine() = default;
};

}  // namespace velmora
