#pragma once

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The brain-scan ward's prescriptions and the sleep ward's pills: a base machine each, and a second machine that
// colours the base product with one more ingredient.
namespace velmora {

class PrescriptionMachineAnimationEvents;
class PrescriptionUpgradeMachineAnimationEvents;

/// Prints prescriptions from paper and ink. It starts the moment the last ingredient lands, and drains its ink
/// a little after the bar has filled.
class PrescriptionMachineManager final : public ProductionMachine {
public:
    static constexpr float kDrainSeconds = 0.4f;

    PrescriptionMachineManager()
        : ProductionMachine({.firstSpotKind = MedicineType::PrescriptionIngridiant1,
                             .arrival = arrival::kShowAndStart,
                             .spawnStart = SpawnStart::TimerEnd,
                             .finishDelay = kDrainSeconds,
                             .clearsIngredients = true}) {}

    Required<PrescriptionMachineAnimationEvents> m_AnimationEvents;

private:
    void OnWorkStarted() override;
    void OnBarFilled() override;
};

/// Stamps a prescription blue or purple. The prescription's clip asks for the start; a colour starts it on landing.
class PrescritionUpgradeMachine final : public ProductionMachine {
public:
    PrescritionUpgradeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::Prescription,
                             .spawnStart = SpawnStart::TimerEnd,
                             .clearsIngredients = true}) {}

    Required<PrescriptionUpgradeMachineAnimationEvents> m_AnimationEvents;

private:
    void OnArrived(MedicineType kind) override;
    void OnWorkStarted() override;
    void OnWorkEnded() override;
};

/// Bakes sleeping pills over a fire; its clips ask for the start and for the batch.
class SleepingPillMachine final : public ProductionMachine {
public:
    SleepingPillMachine() = default;
};

/// Coats a sleeping pill green or yellow.
class SleepingPillUpgradeMachine final : public ProductionMachine {
public:
    SleepingPillUpgradeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::SleepingPill, .spawnStart = SpawnStart::TimerEnd}) {}
};

/// The sleeping-pill machine's output: a batch that slides out into its slots and is offered once all have landed.
class SleepingPillMedicineSpawner final : public OutputHolder {
public:
    SleepingPillMedicineSpawner() : OutputHolder({.flight = HolderStyle::Flight::Slide}) {}
};

}  // namespace velmora
