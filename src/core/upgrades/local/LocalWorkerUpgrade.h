#pragma once

#include "engine/core/Component.h"

namespace velmora {

class ILocalUpgrade;
class ISirenaBuff;

/// On a worker: how the floor's upgrade stations and the rush hour reach it.
class LocalWorkerUpgrade : public Component {
public:
    /// The worker's own, looked up again when none was found before; none on an object without one.
    ILocalUpgrade* ReturniLocalUpgrade();
    ISirenaBuff* GetSirenaBuff();

private:
    void OnCreate() override;

    Ref<ILocalUpgrade> iLocalUpgrade;
    Ref<ISirenaBuff> m_IsirenaBuff;
};

}  // namespace velmora
