#pragma once

#include "core/SingletonBase.h"

namespace velmora {

/// The floor's in-world advertising billboards, which stand below this manager's object.
class AdBannerManager : public SingletonBase<AdBannerManager> {
public:
    void DisableAdBanners();
    void EnableAdBanners();
};

}  // namespace velmora
