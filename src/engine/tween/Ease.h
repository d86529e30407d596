#pragma once

namespace velmora {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// An ease with its tuning.
struct Easing {
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.3f;

    constexpr Easing(Ease curve = Ease::OutQuad, float overshootOrAmplitude = kDefaultOvershoot,
                     float elasticPeriod = kDefaultPeriod)
        : ease(curve), overshoot(overshootOrAmplitude), period(elasticPeriod) {}

    /// Maps progress 0..1 to the eased value; exactly 0 and 1 at the ends.
    float operator()(float t) const;

    Ease ease;
    float overshoot;  ///< Of the back eases; the amplitude of the elastic ones.
    float period;     ///< Of the elastic eases, as a share of the duration.
};

}  // namespace velmora
