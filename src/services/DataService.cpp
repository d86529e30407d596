/*
 * Loads the installation's facts on construction and writes them straight back, so the first start
 * fixes the initial version for good.
 */
#include "services/DataService.h"

#include <limits>

#include "engine/store/KeyValueStore.h"
#include "services/publisher/OrvelinRemoteConfig.h"

namespace velmora {
namespace {

struct DataKeys {
    static constexpr const char* InitialVersion = "game.initial_version";
    static constexpr const char* SessionNumber = "game.session_number";
};

}  // namespace

// Order matters: the first-start flag is read before the body writes that same key, and the
// current version is set before it serves as the fallback.
DataService::DataService()
    : isFirstGameStart_(!Store().HasKey(DataKeys::InitialVersion)),
      currentConfigVersion_(OrvelinRemoteConfig::Get().document().version),
      initialConfigVersion_(Store().GetString(DataKeys::InitialVersion, currentConfigVersion_)) {
    Store().SetString(DataKeys::InitialVersion, initialConfigVersion_);
    GenerateNextSessionSerialNumber();
}

int DataService::GenerateNextSessionSerialNumber() {
    const int last = Store().GetInt(DataKeys::SessionNumber);
    // A stored 41 gives 42; the largest int stays as it is instead of overflowing.
    sessionSerialNumber_ = last == std::numeric_limits<int>::max() ? last : last + 1;
    Store().SetInt(DataKeys::SessionNumber, sessionSerialNumber_);
    Store().Flush();
    return sessionSerialNumber_;
}

}  // namespace velmora
