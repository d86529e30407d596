/*
 * Searches the loaded scene for setup mistakes and describes each in a line of text. CheckFloor
 * hands one list through all the checks, which append to it instead of throwing, so a single call
 * reports every kind of mistake together. It belongs after Floor::FinishWiring, since references
 * set through Floor::Connect are still empty before that.
 */
#include "content/floor/FloorCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "core/progression/GameProgressionManager.h"
#include "core/progression/ProgressionCheck.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/PadArea.h"
#include "engine/core/World.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "presentation/labels/LabelManager.h"

namespace velmora::content {
namespace {

void FindUnsetReferences(std::vector<std::string>& findings) {
    for (const Component* component : FindAllObjects<Component>()) {
        for (const std::string& type : component->MissingReferences()) {
            findings.push_back(fmt::format("{} has no {}", component->Describe(), type));
        }
    }
}

void FindSharedIdentifiers(std::vector<std::string>& findings) {
    std::map<std::string, const SaveableEntity*> owners;
    for (const SaveableEntity* entity : FindAllObjects<SaveableEntity>()) {
        // When the identifier is taken, emplace keeps the first owner, and each later entity is
        // reported against that one: three entities sharing an identifier give two findings.
        const auto [owner, fresh] = owners.emplace(entity->GetUniqueIdentifier(), entity);
        if (fresh) continue;
        findings.push_back(fmt::format("{} and {} are saved under one identifier, '{}'", owner->second->Describe(),
                                       entity->Describe(), entity->GetUniqueIdentifier()));
    }
}

void FindLabelsWithoutTemplates(std::vector<std::string>& findings) {
    const std::vector<LabelManager*> managers = FindAllObjects<LabelManager>();
    // Returning here keeps front() below from being called on an empty list, and gives one finding
    // instead of one for each pad.
    if (managers.empty()) {
        findings.emplace_back("The floor has no labels");
        return;
    }
    for (const PadArea* pad : FindAllObjects<PadArea>()) {
        if (!managers.front()->m_PrefebLabels.contains(pad->m_LabenEnum)) {
            findings.push_back(fmt::format("{} shows a label that has no template", pad->Describe()));
        }
    }
}

/// The floors whose step table is finished, and so is held to its shape.
constexpr int kCompleteFloors[] = {1, 3};

void FindStallingSteps(std::vector<std::string>& findings) {
    for (const GameProgressionManager* progression : FindAllObjects<GameProgressionManager>()) {
        // A floor that is not listed is still checked, only with `complete` false: index 3 passes
        // true, index 4 false.
        const bool complete =
            std::ranges::find(kCompleteFloors, progression->m_FloorIndex) != std::end(kCompleteFloors);
        for (std::string& finding : CheckProgression(*progression, complete)) findings.push_back(std::move(finding));
    }
}

// Floor numbers count from 1, so 1 and 4 pass while 0 and 5 are reported. Another floor needs
// kFloors raised here.
void FindEventsOffTheFloors(std::vector<std::string>& findings) {
    constexpr int kFloors = 4;
    for (const EmergencyCallEventManager* event : FindAllObjects<EmergencyCallEventManager>()) {
        if (event->m_FloorNumber >= 1 && event->m_FloorNumber <= kFloors) continue;
        findings.push_back(
            fmt::format("{} reads the tunables of floor {}, which has none", event->Describe(), event->m_FloorNumber));
    }
}

}  // namespace

// The order of the calls is the order of the findings; no check reads what an earlier one found.
std::vector<std::string> CheckFloor() {
    std::vector<std::string> findings;
    FindUnsetReferences(findings);
    FindSharedIdentifiers(findings);
    FindLabelsWithoutTemplates(findings);
    FindStallingSteps(findings);
    FindEventsOffTheFloors(findings);
    return findings;
}

}  // namespace velmora::content
