#pragma once

#include <functional>
#include <string>

namespace velmora {

struct PublisherEvent {
    std::string name;
    int level = 0;
    int stage = 0;
    std::string context;
    std::string appVersion;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string fps;
    std::string source;
    std::string campaign;
};

/// The native side of the publisher's platform.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    /// Always answers, on a later frame; with an empty text when the device has no advertising identifier.
    virtual void DetermineAdvertisingId(std::function<void(const std::string&)> done) = 0;
    virtual void Init(const std::string& appToken, const std::string& gameId) = 0;
    virtual void SendEvent(const PublisherEvent& event) = 0;
};

}  // namespace velmora
