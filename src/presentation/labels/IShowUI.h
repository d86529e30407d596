#pragma once

namespace velmora {

class Transform;

/// A world object whose label is shown while it is the nearest eligible one to the player.
class IShowUI {
public:
    virtual void DisableLabel() = 0;
    virtual void ActivateLabel() = 0;
    /// Whether the label may be shown now.
    virtual bool IsLabelActivate() const = 0;
    virtual bool CanShowReceptLabel() const = 0;
    /// What distances are measured to.
    virtual Transform& ReturnTransform() const = 0;

protected:
    ~IShowUI() = default;
};

}  // namespace velmora
