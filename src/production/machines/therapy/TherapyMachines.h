#pragma once

#include <deque>

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The machines that supply the therapy rooms: the therapy medicine, the paint sets and canvases of art therapy and the
// records of music therapy.
namespace velmora {

/// Brews flowers and water into the therapy medicine, a batch at a time.
class TherapyMedicineMachine final : public ProductionMachine {
public:
    TherapyMedicineMachine() : ProductionMachine({.firstSpotKind = MedicineType::TherapyIngridiant1}) {}
};

/// Cuts and fills paint sets, handing out each as it is done.
class PaintSetMachine final : public ProductionMachine {
public:
    PaintSetMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::PaintSetIngridiant1, .staysShutWhileWorking = true}) {}
};

/// Stretches canvases. It starts as soon as the last ingredient lands, without waiting for a clip.
class PaintCanvasMachine final : public ProductionMachine {
public:
    PaintCanvasMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::PaintCanvasIngridiant1,
                             .arrival = arrival::kShowAndStart,
                             .staysShutWhileWorking = true}) {}
};

/// Presses plain records.
class VinylMachine final : public ProductionMachine {
public:
    VinylMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::VinylIngridiant1, .staysShutWhileWorking = true}) {}
};

/// Re-cuts plain records into coloured ones. It takes every record it needs from a carrier at once, and lays each on
/// a place of its own: its animation list is read by position, one entry for each record of a batch.
class VinylElectronicMachine final : public ProductionMachine {
public:
    VinylElectronicMachine()
        : ProductionMachine({.hidesDispensers = false,
                             .endTrigger = trigger::kNone,
                             .idleTrigger = trigger::kNone,
                             .staysShutWhileWorking = true}) {}

    /// Where the next record goes.
    const MedicineAnimationList& ReturnObject() const;

    /// Records of this batch received so far.
    int index = 0;

private:
    void Accept(MedicineType kind) override;
    Transform& FlightTarget(MedicineType kind) override;
    void OnArrived(MedicineType kind) override;
    void Reopen() override;

    /// The entries that the records in flight are headed for, oldest first: every flight takes as long.
    std::deque<int> landing_;
};

/// The canvas machine's output: each canvas jumps straight from the machine into its slot, and can be taken in the air.
class PaintCanvasMachineMedicineSpawner final : public OutputHolder {
public:
    PaintCanvasMachineMedicineSpawner()
        : OutputHolder({.filling = HolderStyle::Filling::OneItem, .flight = HolderStyle::Flight::Jump}) {}
};

}  // namespace velmora
