#pragma once

#include <vector>

#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// The machines of the children's ward, the ultrasound and the dentist: toys, vitamins, tooth brushes and paste.
namespace velmora {

/// Sews teddy bears, one for each event of its clip. The ingredients' clips ask for the start.
class TeddyBearMachine final : public ProductionMachine {
public:
    TeddyBearMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::TeddyBearIngridient1,
                             .arrival = arrival::kAnimate,
                             .staysShutWhileWorking = true}) {}
};

/// Paints letter cubes, one for each event of its clip. The blank cube starts the work as it lands; the paint's clip
/// asks for the start.
class LetterCubeMachine final : public ProductionMachine {
public:
    LetterCubeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::LetterCubeIngridient1, .staysShutWhileWorking = true}) {}

private:
    void OnArrived(MedicineType kind) override;
};

/// Mixes vitamin A; its clips ask for the start and for the batch.
class VitamineMachineManager final : public ProductionMachine {
public:
    VitamineMachineManager()
        : ProductionMachine({.firstSpotKind = MedicineType::VitaminAIngridient1, .arrival = arrival::kAnimate}) {}
};

/// Turns vitamin A into vitamin B or C with one more ingredient.
class VitaminAUpgradeMachine final : public ProductionMachine {
public:
    VitaminAUpgradeMachine()
        : ProductionMachine({.firstSpotKind = MedicineType::VitaminA, .arrival = arrival::kAnimate}) {}
};

/// Sets brush heads on a row of handles and turns out four brushes at a time. Each handle lands on the next free
/// place of the row and stays shown there until the clip clears it.
class ToothBrushMachine final : public ProductionMachine {
public:
    static constexpr MedicineType kRowKind = MedicineType::ToothBrushIngridient2;

    struct ToothPasta1IngridientPos {
        Ref<Transform> m_Position;
        Ref<GameObject> m_ToothPastaIngridient1;
        /// Used in this batch.
        bool m_IsTaked = false;
    };

    std::vector<ToothPasta1IngridientPos> m_ToothPasta1IngridientPosList;

    ToothBrushMachine() : ProductionMachine({.arrival = arrival::kShowAndStart}) {}

    /// The first place of the row not yet used in this batch, or none.
    ToothPasta1IngridientPos* ReturnIngridient1Pos();

private:
    Transform& FlightTarget(MedicineType kind) override;
    void OnArrived(MedicineType kind) override;
    void Reopen() override;

    /// The places that the handles in flight are headed for, oldest first.
    std::vector<ToothPasta1IngridientPos*> landing_;
};

/// Mixes tooth paste: the paste's clips ask for the start, and the relay stirs the colour in.
class ToothPastaMachine final : public ProductionMachine {
public:
    ToothPastaMachine() : ProductionMachine({.firstSpotKind = MedicineType::ToothBrushIngridient1}) {}
};

/// The tooth-brush machine's output: four brushes at once, each leaving from the next of its spawn and move points in
/// turn, offered once all four are there.
class ToothBrushMedicineSpawn final : public OutputHolder {
public:
    std::vector<Ref<Transform>> m_SpawnPositions;
    std::vector<Ref<Transform>> m_MovePositions;
    /// How many of each have been used; they go round from batch to batch.
    int spawnIndex = 0;
    int spawnIndexMovePos = 0;

    ToothBrushMedicineSpawn() : OutputHolder({.filling = HolderStyle::Filling::AllAtOnce}) {}

private:
    Transform& NextSpawnPoint() override;
    Transform& NextMovePoint() override;
};

}  // namespace velmora
