/*
 * Sorts the install's campaign into a type by searching its name for known markers. The
 * attribution data is read on each call and nothing is kept.
 */
#include "services/analytics/UAService.h"

#include "services/AsciiCase.h"
#include "services/platform/Platform.h"

namespace velmora {
namespace {

/// The first marker found decides.
constexpr std::pair<const char*, CampaignType> kMarkers[] = {
    {"_CPI_", CampaignType::CPI_CPM}, {"_CPM_", CampaignType::CPI_CPM},      {"_AD_ROAS_", CampaignType::AD_ROAS},
    {"_IAP_", CampaignType::IAP},     {"_BLD_ROAS_", CampaignType::BLENDED}, {"_CPA_", CampaignType::CPA_CPE},
    {"_CPE_", CampaignType::CPA_CPE},
};

}  // namespace

const char* NameOf(CampaignType type) {
    // Indexed by the enum's number, so the names must stay in the order of the enumerators.
    constexpr const char* kNames[] = {"CPI_CPM", "AD_ROAS", "IAP", "BLENDED", "CPA_CPE", "Unknown", "Organic"};
    return kNames[static_cast<int>(type)];
}

CampaignType UAService::GetCampaignType() {
    const auto attribution = Platform::Get().attribution->attribution();
    // Organic also covers attribution that is not there yet; Unknown means a named campaign
    // without a marker.
    if (!attribution || attribution->campaign.empty()) return CampaignType::Organic;
    // The table's order decides, not the place in the name: "x_iap_cpi_y" holds both _IAP_ and
    // _CPI_ and gives CPI_CPM.
    const std::string campaign = AsciiUpper(attribution->campaign);
    for (const auto& [marker, type] : kMarkers) {
        if (campaign.find(marker) != std::string::npos) return type;
    }
    return CampaignType::Unknown;
}

}  // namespace velmora
