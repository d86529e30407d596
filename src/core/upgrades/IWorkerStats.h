#pragma once

namespace velmora {

/// A worker that a purchase pad hires. Its object may never have been active when either is called.
class IWorkerStats {
public:
    /// Hires the worker, or raises it one level.
    virtual void Upgrade() = 0;
    /// Resumes a worker whose pad was bought on an earlier visit.
    virtual void ActivateInGameStart() = 0;

protected:
    ~IWorkerStats() = default;
};

}  // namespace velmora
