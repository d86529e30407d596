#include "liveops/AdBannerManager.h"

namespace velmora {

void AdBannerManager::DisableAdBanners() {
    gameObject().SetActive(false);
}

void AdBannerManager::EnableAdBanners() {
    gameObject().SetActive(true);
}

}  // namespace velmora
