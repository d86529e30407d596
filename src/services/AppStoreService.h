#pragma once

namespace velmora {

/// Asks the store for a rating. The game never learns what came of it.
struct AppStoreService {
    static void ShowRateUsDialog();
};

}  // namespace velmora
