#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// Brings the analytics back end up. If it cannot, the back end's events wait for the rest of the run.
class FirebaseInit final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace velmora
