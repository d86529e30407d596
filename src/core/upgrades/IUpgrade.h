#pragma once

namespace velmora {

/// An object that a purchase pad raises one grade.
class IUpgrade {
public:
    /// The pad has just been bought.
    virtual void IncressIndexUpgrade() = 0;
    /// The pad was bought on an earlier visit.
    virtual void ActivateOnStart() = 0;

protected:
    ~IUpgrade() = default;
};

}  // namespace velmora
