#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// Tags crash reports with the game's build number.
class RunCs : public Component {
private:
    void OnCreate() override;
};

}  // namespace velmora
