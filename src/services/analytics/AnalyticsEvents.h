#pragma once

#include <exception>
#include <optional>
#include <string>

#include "services/platform/AdMediationSdk.h"
#include "services/platform/ConsentSdk.h"

// The records that the kit tracks. What is sent for each is up to its handler.
namespace velmora {

/// What every handler knows about the session in which an event happened.
struct GameContext {
    std::string CurrentConfigVersion;
    std::string InitialConfigVersion;
    int SessionId = 0;
    int SessionEventId = 0;
    int CurrentLevel = 0;
};

struct FirstGameStartEvent {};

struct GameStartEvent {
    int SessionId = 0;
};

struct LevelProgress {
    float durationSec = 0;
    int moveCount = 0;
};

struct LevelStartEvent {
    int Level = 0;
};

struct LevelRestartEvent {
    int Level = 0;
};

struct LevelCompleteEvent {
    int Level = 0;
    std::optional<LevelProgress> Progress;
};

struct LevelFailEvent {
    int Level = 0;
    std::optional<LevelProgress> Progress;
};

/// A step of showing an ad at a placement.
struct AdPlacementEvent {
    AdType AdvertisementType;
    std::string PlacementId;
};

struct AdRequestEvent : AdPlacementEvent {};
struct AdStartEvent : AdPlacementEvent {};
struct AdNoFillEvent : AdPlacementEvent {};

struct AdShownEvent : AdPlacementEvent {
    /// For a rewarded ad, whether the reward was earned.
    bool Success = false;
};

struct AdRewardReceivedEvent : AdPlacementEvent {
    AdInfo Info;
};

struct AdLoadedEvent {
    AdType AdvertisementType;
    AdInfo Info;
};

struct AdLoadFailedEvent {
    AdType AdvertisementType;
    AdErrorInfo Error;
};

struct AdRevenuePaidEvent {
    AdType AdvertisementType;
    AdInfo Info;
};

struct ConsentInitEvent {
    std::string ConsentType;
};

struct ConsentStatusEvent {
    ConsentStatus Status;
};

struct ConsentErrorEvent {
    std::string Type;
    int ErrorCode = 0;
};

struct ConsentGrantedEvent {};

struct FirebaseInitEvent {
    double Duration = 0;
};

struct CpaAnalyticsEvent {
    std::string EventKey;
};

struct TessarkExceptionEvent {
    struct Failure {
        std::string type;
        std::string message;
    };

    TessarkExceptionEvent(const std::exception* cause, std::string message);

    std::optional<Failure> Cause;
    std::string Message;
};

}  // namespace velmora
