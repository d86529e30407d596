#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// A mono sound. Its length is all that the game needs; only the sound output has the samples made.
struct AudioClip {
    static constexpr int kSampleRate = 22050;

    std::string name;
    float seconds = 0;
    /// Answers `seconds * kSampleRate` samples in -1..1.
    std::function<std::vector<float>()> render;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace velmora
