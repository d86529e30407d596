#pragma once

namespace velmora {

/// A worker that rush hour speeds up. Both calls may repeat: rates never compound, and switching off a worker
/// that is not sped up changes nothing.
class ISirenaBuff {
public:
    /// The worker works at its rush-hour rates until DisableBuff.
    virtual void EnableBuff() = 0;
    /// The worker returns to its normal rates.
    virtual void DisableBuff() = 0;

protected:
    ~ISirenaBuff() = default;
};

}  // namespace velmora
