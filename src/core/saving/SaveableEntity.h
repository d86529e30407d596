#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/saving/SaveState.h"
#include "engine/core/Component.h"

namespace velmora {

/// Gathers the ISaveable components of its object into one record of the store.
class SaveableEntity : public Component {
public:
    /// Each component's state under its class name, in component order.
    using Record = std::vector<std::pair<std::string, SaveState>>;

    /// The identifier is the record's key. Floors that use the same one share the record.
    explicit SaveableEntity(std::string identifier) : uniqueIdentifier(std::move(identifier)) {}

    const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }

    Record CaptureState() const;
    /// A component whose state is missing or bad keeps what it has; the others are restored all the same.
    void RestoreState(const Record& record);

private:
    std::string uniqueIdentifier;
};

}  // namespace velmora
