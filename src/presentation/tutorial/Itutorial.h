#pragma once

namespace velmora {

/// What a tutorial step watches on a scene object.
class Itutorial {
public:
    /// The taught action has happened.
    virtual bool IsActionDoneByPlayer() const = 0;
    /// The step may show its arrow now.
    virtual bool IsReadyForTutorialActivation() const = 0;

protected:
    ~Itutorial() = default;
};

}  // namespace velmora
