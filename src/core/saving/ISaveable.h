#pragma once

#include "core/saving/SaveState.h"

namespace velmora {

/// A component with state to keep. Its object also carries a SaveableEntity, which names the record.
class ISaveable {
public:
    virtual SaveState CaptureState() const = 0;
    /// Read every value before changing anything: a bad record throws, and must leave the defaults standing.
    virtual void RestoreState(const SaveState& state) = 0;

    /// Writes the record of this component's object to disk. Records that must agree are saved inside one
    /// KeyValueStore::Transaction.
    void Save() const;
    /// Restores the record of this component's object now, if there is one.
    void Load() const;

protected:
    ~ISaveable() = default;
};

}  // namespace velmora
