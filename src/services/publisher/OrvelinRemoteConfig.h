#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "services/platform/HttpClient.h"
#include "services/publisher/OrvelinRemoteJSONConfig.h"

namespace velmora {

/// Finds the configuration document: first the cached or the shipped copy, then the publisher's current one.
class OrvelinRemoteConfig {
public:
    static OrvelinRemoteConfig& Get();

    /// Ends within the request's time limit of real time, whatever the network does.
    Routine RemoteConfigRoutine(std::string deviceIDFA, std::string deviceId);

    /// The last document applied; all defaults before the first.
    OrvelinRemoteJSONConfig& document() { return document_; }

private:
    void LoadLocalGameConfig();
    void Accept(const HttpResponse& response);
    /// Throws, having applied nothing, unless the whole text is sound.
    void Apply(const std::string& text);

    OrvelinRemoteJSONConfig document_;
};

}  // namespace velmora
