#pragma once

#include "services/platform/HttpClient.h"

namespace velmora {

/// Gets the server's time once and counts on from it. After a failure it tries again, for as long as the game runs,
/// after a pause that doubles from a second up to a minute.
class OrvelinServerManager {
public:
    static constexpr int kUnknown = -1;

    /// Unix seconds, or `kUnknown`; then it also starts a request if one is due.
    int GetServerTime();

private:
    void Accept(const HttpResponse& response);

    int serverTime_ = kUnknown;
    double arrivalTime_ = 0;
    bool inFlight_ = false;
    int failedAttempts_ = 0;
    double nextAttemptTime_ = 0;
};

}  // namespace velmora
