#pragma once

#include <vector>

#include "core/SingletonBase.h"

namespace velmora {

class AdBanner;

/// The floor's in-world advertising billboards, which stand below this manager's object. A tunable list says, per
/// floor, which of them stay up.
class AdBannerManager : public SingletonBase<AdBannerManager> {
public:
    static constexpr int kFloors = 4;
    static constexpr int kIdsPerFloor = 100;

    /// 1 to 4.
    int m_FloorNumber = 1;
    /// In scene order: banner i has the id floor x 100 + i + 1.
    std::vector<Ref<GameObject>> m_AdBannerList;
    std::vector<Ref<AdBanner>> m_AddBannerRendererList;

    /// Switches every banner off with this object, and pauses the advertising service.
    void DisableAdBanners();
    void EnableAdBanners();
    /// Takes down the banners that the floor's list switches off; the others are left as they stand.
    void ActivateBanners();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool switched_ = false;
};

}  // namespace velmora
