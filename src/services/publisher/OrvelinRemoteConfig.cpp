/*
 * Gives the game a configuration document in two steps. A local copy is applied first, so there
 * are values to work with while the request runs; then the publisher's answer replaces it, if one
 * comes in time and parses. Every document goes through Apply, which also hands the texts to the
 * localization. An accepted answer is written to the cache, where the next start of the same
 * application version finds it.
 */
#include "services/publisher/OrvelinRemoteConfig.h"

#include <fmt/format.h>

#include <cctype>
#include <memory>
#include <optional>

#include "engine/Gameplay.h"
#include "engine/store/Files.h"
#include "services/platform/Platform.h"
#include "services/publisher/DefaultGameConfig.h"

namespace velmora {
namespace {

constexpr float kTimeLimitSeconds = 5;
constexpr int kFirstRequestId = 100'000'000;
constexpr int kEndOfRequestIds = 900'000'000;

// Keeps ASCII letters, digits and "-._~" and writes every other byte as "%" and two hex digits, so
// "a/b" becomes "a%2Fb". It works on bytes: a UTF-8 character of two bytes gives two such groups.
std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The test for ASCII comes first because isalnum depends on the C locale for higher bytes.
        const bool plain =
            (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// Encoding the two parts keeps a slash in either from leading out of the data folder.
std::filesystem::path CachePath() {
    // The version is part of the name, so an updated application does not pick up the copy cached
    // by the one before it.
    const Platform& platform = Platform::Get();
    return platform.dataFolder / fmt::format("GameConfig_{}_{}", PercentEncoded(platform.settings.orvelinGameId),
                                             PercentEncoded(platform.applicationVersion));
}

HttpRequest ConfigRequest(const std::string& deviceIDFA, const std::string& deviceId) {
    const Platform& platform = Platform::Get();
    return {.url = fmt::format(
                "{}/mobile/configs/{}/{}?request_id={}&device_idfa={}&device_id={}", platform.settings.configHost,
                PercentEncoded(platform.settings.orvelinGameId), PercentEncoded(platform.applicationVersion),
                Random::Range(kFirstRequestId, kEndOfRequestIds), PercentEncoded(deviceIDFA), PercentEncoded(deviceId)),
            .bearerToken = platform.settings.appToken,
            .timeoutSeconds = kTimeLimitSeconds};
}

}  // namespace

OrvelinRemoteConfig& OrvelinRemoteConfig::Get() {
    return PerRun<OrvelinRemoteConfig>();
}

// The strings are taken by value, so the coroutine owns them however long it is suspended.
Routine OrvelinRemoteConfig::RemoteConfigRoutine(std::string deviceIDFA, std::string deviceId) {
    LoadLocalGameConfig();
    // The limit is kept here too, on the game's clock: the start-up waits no longer whatever the client does, and
    // an answer that comes later is dropped.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    // The callback shares ownership of the answer, so it still has somewhere valid to write if it
    // runs after this routine has ended.
    Platform::Get().configService->Get(ConfigRequest(deviceIDFA, deviceId),
                                       [answer](const HttpResponse& response) { *answer = response; });
    const double deadline = Time::realNow() + kTimeLimitSeconds;
    co_await Until([&] { return answer->has_value() || Time::realNow() + Time::kTolerance >= deadline; });
    // Running out of time is turned into a connection error, so Accept treats it like any other
    // failed request and the local document stays in force.
    Accept(answer->value_or(HttpResponse{.connectionError = "no answer within the time limit"}));
}

// The cached copy stays empty when the file is missing or cannot be read, and then the shipped
// document is used. That one is applied outside any try block, so it must itself parse: its
// failure would leave this method.
void OrvelinRemoteConfig::LoadLocalGameConfig() {
    std::optional<std::string> cached;
    try {
        if (std::filesystem::exists(CachePath())) {
            cached = ReadFile(CachePath());
            if (!cached) throw std::runtime_error("the cached copy cannot be read");
        }
    } catch (const std::exception& failure) {
        Log::Error("LoadLocalGameConfig exception: {}", failure.what());
    }
    if (cached) {
        try {
            return Apply(*cached);
        } catch (const std::exception& failure) {
            // A damaged copy gives way to the shipped one.
            Log::Error("LoadLocalGameConfig Resources exception: {}", failure.what());
        }
    }
    Apply(kDefaultGameConfig);
}

void OrvelinRemoteConfig::Accept(const HttpResponse& response) {
    if (response.connectionError) return Log::Info("Error: {}", *response.connectionError);
    Log::Info("Configuration response: {} bytes", response.body.size());
    if (response.status != HttpResponse::kOk) return;
    try {
        // Applied before it is written, so a body that does not parse never replaces the cached
        // copy. If only the writing fails, the new document is still in use for this run.
        Apply(response.body);
        WriteFileAtomically(CachePath(), response.body);
    } catch (const std::exception& failure) {
        Log::Error("Configuration response exception: {}", failure.what());
    }
}

void OrvelinRemoteConfig::Apply(const std::string& text) {
    // Parse builds a whole new document before the assignment, so when it throws, both the current
    // document and the texts stay as they were.
    document_ = OrvelinRemoteJSONConfig::Parse(text);
    PerRun<OrvelinLocalization>().Setup(document_.localization, LanguageOfLocale(Platform::Get().device.locale));
}

}  // namespace velmora
