#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velmora {

class Component;

/// Resumes the waiting routines once a frame, in the order they were started.
class RoutineRunner final : public System {
public:
    RoutineRunner() : System(Phase::Routines) {}

    /// The routine lasts while its owner's object stays active and `permit` lives.
    RoutineHandle Start(Routine routine, Component& owner, Life permit);
    void Step() override;

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace velmora
