/*
 * Decides at the first frame whether the floor's banners stand, then has the remaining ones check
 * their visibility on each update. Enabling and disabling act on the manager's own object, and
 * both record that a switch was made, so that the first-frame choice does not override it. The
 * floor's list can only take banners down; putting one back up is not done here.
 */
#include "liveops/AdBannerManager.h"

#include <fmt/core.h>

#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "liveops/banners/AdBanner.h"
#include "liveops/banners/InWorldAds.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

/// The floor's list, or its default when the remote one cannot be read.
std::map<int, int> ActivationList(int floor) {
    const std::string name = fmt::format("Floor{}AdBannerActivationList", floor);
    // A readable remote list replaces the default as a whole; the two are not merged.
    if (auto list = TunableDocument::IntTable(Tunables().Document(name))) return *std::move(list);
    Log::Warning("{} cannot be read, so floor {} keeps the default list of banners", name, floor);
    return TunableDocument::IntTable(TessarkConfig{}.Document(name)).value_or(std::map<int, int>{});
}

}  // namespace

void AdBannerManager::OnFirstFrame() {
    // A switch made before the first frame, by the debug panel or a purchase, stands.
    if (switched_) return;
    if (Orvelin::noAds() || Tunables().ActivateAdBanners == 0) {
        DisableAdBanners();
    } else {
        ActivateBanners();
    }
}

void AdBannerManager::OnUpdate() {
    for (const Ref<AdBanner>& banner : m_AddBannerRendererList) {
        if (banner) banner->CheckIsVisable();
    }
}

void AdBannerManager::DisableAdBanners() {
    switched_ = true;
    gameObject().SetActive(false);
    InWorldAds::Pause();
}

void AdBannerManager::EnableAdBanners() {
    switched_ = true;
    // This does not revive banners that the list took down one by one.
    gameObject().SetActive(true);
    ActivateBanners();
    InWorldAds::Resume();
}

void AdBannerManager::ActivateBanners() {
    // With a floor outside the range, no list is read and the banners stay as they are.
    if (m_FloorNumber < 1 || m_FloorNumber > kFloors) return;
    const std::map<int, int> list = ActivationList(m_FloorNumber);
    for (std::size_t index = 0; index < m_AdBannerList.size(); ++index) {
        // On floor 2, index 0 gives 2 x 100 + 0 + 1 = 201. The id depends on the position in the
        // vector, so reordering it changes which banner an entry means.
        const int id = m_FloorNumber * kIdsPerFloor + static_cast<int>(index) + 1;
        const auto found = list.find(id);
        // An id that is absent from the list, or has a value other than 0, leaves its banner
        // alone.
        if (found != list.end() && found->second == 0 && m_AdBannerList[index]) m_AdBannerList[index]->SetActive(false);
    }
}

}  // namespace velmora
