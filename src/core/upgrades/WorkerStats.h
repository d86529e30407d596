#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

class Mesh;

/// How a worker looks at each level.
struct WorkerStats {
    struct WorkerStat {
        std::shared_ptr<const Mesh> m_MeshWorker;
    };

    std::vector<WorkerStat> m_WorkerStats;

    /// Levels count from 1, and the last row serves all beyond it. The table must not be empty.
    const WorkerStat& ForLevel(int level) const {
        return m_WorkerStats.at(std::clamp(level, 1, static_cast<int>(m_WorkerStats.size())) - 1);
    }
};

}  // namespace velmora
