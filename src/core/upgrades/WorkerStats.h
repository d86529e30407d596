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

    /// A worker's looks change over its first three levels only: row min(level - 1, 2), or the last row of a shorter
    /// table. Levels count from 1. The table must not be empty.
    const WorkerStat& ForLevel(int level) const {
        const int last = std::min(kLastLookRow, static_cast<int>(m_WorkerStats.size()) - 1);
        return m_WorkerStats.at(std::clamp(level - 1, 0, std::max(last, 0)));
    }

private:
    static constexpr int kLastLookRow = 2;
};

}  // namespace velmora
