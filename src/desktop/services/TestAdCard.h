#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace velmora::ui {
class Text;
}

namespace velmora::desktop {

/// A full-screen stand-in for an ad. It closes by itself after three seconds, or sooner when skipped.
class TestAdCard final : public Component {
public:
    using Closed = std::function<void(bool watchedToTheEnd)>;

    static void Open(bool rewarded, Closed closed);

    TestAdCard(bool rewarded, Closed closed) : rewarded_(rewarded), closed_(std::move(closed)) {}

private:
    void OnCreate() override;
    Routine CountDown(Ref<ui::Text> countdown);
    void Close(bool watchedToTheEnd);

    bool rewarded_;
    Closed closed_;
};

}  // namespace velmora::desktop
