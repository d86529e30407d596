#pragma once

#include "engine/core/Component.h"
#include "presentation/tutorial/Itutorial.h"
#include "production/items/MedicineType.h"

// Conditions for lessons whose subject cannot answer for itself.
namespace velmora {

class DiagnozeArea;
class DiagnozeEmptyArea;
class MedicinePickUpPosition;
class PillMachine;
class PlayerTutorial;

/// Done once its own object has appeared.
class SpotDiagnozeTutorial : public Component, public Itutorial {
public:
    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override { return true; }
};

/// Once a stretcher is parked for first aid, the medicine for it is to be picked up.
class TutorialFirstEmergencyPick : public Component, public Itutorial {
public:
    Required<DiagnozeArea> m_DiagnozeArea;
    Required<MedicinePickUpPosition> m_MedicinePickUpPosition;

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override;
};

/// Once the player carries an ingredient, it is to be fed to the pill machine.
class TutorialPlayerHaveMedicine : public Component, public Itutorial {
public:
    Required<PlayerTutorial> m_PlayerTutorial;
    Required<PillMachine> m_PillMachine;
    MedicineType m_MedicineType{};

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override;
};

/// Once the player pushes a stretcher, it is to be parked in a first-aid slot.
class TutorialPlayerMedicalStretcherAction : public Component, public Itutorial {
public:
    Required<PlayerTutorial> m_PlayerTutorial;
    Required<DiagnozeEmptyArea> m_DiagnozeEmptyArea;

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override;
};

}  // namespace velmora
