#include "engine/tween/Pop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace velmora {
namespace {

constexpr float kDropSeconds = 0.45f;

}  // namespace

Tween PopIn(Transform& target, const PopOptions& options) {
    tween::Kill(target);
    // Activation comes first, so that creation handlers see the object where and as large as it belongs.
    target.gameObject().SetActive(true);
    target.SetLocalScale(options.from);
    Tween grow = tween::Scale(target, 1, options.seconds).SetEase(Ease::OutBack).SetDelay(options.delay);
    if (options.lift == 0) return grow;

    const Vec3 place = target.position();
    target.SetPosition(place + kUp * options.lift);
    return tween::Sequence(target).Append(grow).Append(
        tween::Move(target, place, kDropSeconds).SetEase(Ease::OutBounce));
}

Tween PopOut(Transform& target, float seconds) {
    tween::Kill(target);
    return tween::Scale(target, 0, seconds).SetEase(Ease::InBack).OnComplete([&target] {
        target.gameObject().SetActive(false);
    });
}

}  // namespace velmora
