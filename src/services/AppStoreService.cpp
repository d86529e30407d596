/*
 * Asks for a review in two steps: the launch waits for the request's callback and happens only if
 * granted.
 */
#include "services/AppStoreService.h"

#include "services/Tessark.h"
#include "services/platform/Platform.h"

namespace velmora {

void AppStoreService::ShowRateUsDialog() {
    Tessark::Log("Tessark ShowRateUsDialog");
    Platform::Get().review->RequestReviewFlow([](bool granted) {
        if (granted) Platform::Get().review->LaunchReviewFlow();
    });
}

}  // namespace velmora
