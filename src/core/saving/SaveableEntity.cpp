/*
 * Turns the ISaveable components of one object into a record keyed by class name, and back. A
 * failure in one component's restore is logged and does not stop the next.
 */
#include "core/saving/SaveableEntity.h"

#include <algorithm>

#include "core/saving/ISaveable.h"
#include "engine/core/GameObject.h"

namespace velmora {

SaveableEntity::Record SaveableEntity::CaptureState() const {
    Record record;
    for (const ISaveable* component : gameObject().GetComponents<ISaveable>()) {
        // The dynamic type gives the key, so renaming a component's class orphans the state
        // already saved under the old name.
        record.emplace_back(TypeName(typeid(*component)), component->CaptureState());
    }
    return record;
}

void SaveableEntity::RestoreState(const Record& record) {
    for (ISaveable* component : gameObject().GetComponents<ISaveable>()) {
        const auto member = std::ranges::find(record, TypeName(typeid(*component)), &Record::value_type::first);
        if (member == record.end()) continue;
        try {
            component->RestoreState(member->second);
        } catch (const std::exception& error) {
            Log::Error("{} of '{}' was not restored: {}", member->first, uniqueIdentifier, error.what());
        }
    }
}

}  // namespace velmora
