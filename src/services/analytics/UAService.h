#pragma once

namespace velmora {

enum class CampaignType { CPI_CPM, AD_ROAS, IAP, BLENDED, CPA_CPE, Unknown, Organic };

const char* NameOf(CampaignType type);

/// Tells from the name of the campaign that brought this install what kind of campaign it was.
struct UAService {
    static CampaignType GetCampaignType();
};

}  // namespace velmora
