#pragma once

namespace velmora {

class SaveableEntity;

/// The save format: one entry of the store per entity, such as {"GameProgressionManager":{"Level":"2"}}.
namespace SavingSystem {

/// Replaces the entity's entry and flushes the store.
void CaptureState(const SaveableEntity& entity);
/// Does nothing for an entity without an entry; an entry that cannot be read is logged and left alone.
void RestoreOneState(SaveableEntity& entity);
/// Restores every entity on an active object.
void RestoreState();

}  // namespace SavingSystem
}  // namespace velmora
