#include "production/machines/children/ChildrenMachines.h"

#include "engine/core/GameObject.h"

namespace velmora {

// The blank's clip may start the work while the paint is still in the air, and the blank may start it itself: an
// ingredient that lands on a working machine plays no clip, which would take the model out of its working clip.
void LetterCubeMachine::OnArrived(MedicineType kind) {
    const bool blank = kind == MedicineType::LetterCubeIngridient1;
    if (blank) StartMachineWorking();
    Receive(kind, {.showsObject = blank, .setsTrigger = !working()});
}

ToothBrushMachine::ToothPasta1IngridientPos* ToothBrushMachine::ReturnIngridient1Pos() {
    for (ToothPasta1IngridientPos& place : m_ToothPasta1IngridientPosList) {
        if (!place.m_IsTaked && std::ranges::find(landing_, &place) == landing_.end()) return &place;
    }
    return nullptr;
}

// The busy flag lets one ingredient in at a time, so the place is still free when the handle lands.
Transform& ToothBrushMachine::FlightTarget(MedicineType kind) {
    ToothPasta1IngridientPos* place = kind == kRowKind ? ReturnIngridient1Pos() : nullptr;
    landing_.push_back(place);
    return place ? *place->m_Position : *m_Ingridiant2MoveSpot;
}

void ToothBrushMachine::OnArrived(MedicineType kind) {
    ToothPasta1IngridientPos* place = landing_.empty() ? nullptr : landing_.front();
    if (!landing_.empty()) landing_.erase(landing_.begin());
    if (place) {
        place->m_IsTaked = true;
        if (place->m_ToothPastaIngridient1) place->m_ToothPastaIngridient1->SetActive(true);
        StartMachineWorking();
        return;
    }
    Receive(kind, arrival::kShowAndStart);
}

void ToothBrushMachine::Reopen() {
    for (ToothPasta1IngridientPos& place : m_ToothPasta1IngridientPosList) place.m_IsTaked = false;
    ProductionMachine::Reopen();
}

Transform& ToothBrushMedicineSpawn::NextSpawnPoint() {
    if (m_SpawnPositions.empty()) return OutputHolder::NextSpawnPoint();
    return *m_SpawnPositions[static_cast<std::size_t>(spawnIndex++) % m_SpawnPositions.size()];
}

Transform& ToothBrushMedicineSpawn::NextMovePoint() {
    if (m_MovePositions.empty()) return OutputHolder::NextMovePoint();
    return *m_MovePositions[static_cast<std::size_t>(spawnIndexMovePos++) % m_MovePositions.size()];
}

}  // namespace velmora
