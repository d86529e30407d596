/*
 * Finds the SaveableEntity on a component's own object and hands it to the saving system; without
 * one, saving and loading do nothing.
 */
#include "core/saving/ISaveable.h"

#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingSystem.h"
#include "engine/core/GameObject.h"

namespace velmora {
namespace {

SaveableEntity* EntityOf(const ISaveable& saveable) {
    // Throws std::bad_cast for a saveable that is no Component.
    return dynamic_cast<const Component&>(saveable).GetComponent<SaveableEntity>();
}

}  // namespace

void ISaveable::Save() const {
    if (const SaveableEntity* entity = EntityOf(*this)) SavingSystem::CaptureState(*entity);
}

void ISaveable::Load() const {
    if (SaveableEntity* entity = EntityOf(*this)) SavingSystem::RestoreOneState(*entity);
}

}  // namespace velmora
