#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The button that starts the game over.
class ResetProgress : public Component {
public:
    /// Deletes every key of the store, the kit's own included, and opens the first floor without the loader.
    void ResetProgres();
};

}  // namespace velmora
