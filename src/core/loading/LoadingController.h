#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// Starts the game: the loading scene's first frame opens the floor played last.
class LoadingController : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace velmora
