#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace velmora::desktop {

class CurlHttpClient;

/// Brings the services' answers to the game, early in a frame. Unlike a delayed call, an answer survives a scene
/// change.
class ServicePump final : public System {
public:
    ServicePump() : System(Phase::Input) {}

    void Step() override;

    void Post(std::function<void()> answer);
    /// The run's one real HTTP client, made on first use.
    std::shared_ptr<CurlHttpClient> http();

private:
    struct Posted {
        std::uint64_t frame;
        std::function<void()> answer;
    };

    std::deque<Posted> posted_;
    std::shared_ptr<CurlHttpClient> http_;
};

/// Runs `answer` on the next frame.
inline void Later(std::function<void()> answer) {
    PerRun<ServicePump>().Post(std::move(answer));
}

}  // namespace velmora::desktop
