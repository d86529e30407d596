#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace velmora {

/// A plain tween has `begin`; a sequence has `steps`; a delayed call has only a delay and a completion.
struct TweenState {
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    bool active() const { return !ended && target; }
    /// From creation to completion.
    double span() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

    void Seek(double time);
    void Show(double timeInLoop);
    void Rewind();
    void Complete();

    // What the runner reads of every tween in every frame comes first and shares a cache line: most tweens are only
    // waiting out a delay, and the rest of the record is then left untouched.
    Life target;
    double delay = 0;
    double duration = 0;
    double elapsed = 0;
    std::uint64_t bornOnFrame = 0;
    int loops = 1;
    bool realTime = false;
    bool nested = false;
    bool ended = false;

    /// The order of creation, which tweens play in.
    std::uint64_t serial = 0;
    /// While set, the runner keeps it aside until its delay is nearly out.
    bool asleep = false;
    std::uint64_t fellAsleepOnFrame = std::numeric_limits<std::uint64_t>::max();
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Easing easing;
    double lastAppendedAt = 0;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    std::vector<Step> steps;
    std::function<void()> onUpdate;
    std::vector<std::function<void()>> onComplete;
    std::string id;
};

void TweenState::Seek(double time) {
    if (time + Time::kTolerance < delay) return;
    if (begin && !apply) apply = begin();

    const bool finished = time + Time::kTolerance >= span();
    const double played = std::max(time - delay, 0.0);
    const int loop = finished ? std::max(loops - 1, 0) : duration > 0 ? static_cast<int>(played / duration) : 0;
    if (loop > loopsDone) {
        if (loopType == LoopType::Restart && !steps.empty()) {
            Show(duration);
            Rewind();
        }
        loopsDone = loop;
    }
    const double timeInLoop = finished ? duration : played - loop * duration;
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - timeInLoop : timeInLoop);
    if (onUpdate && active()) onUpdate();
    if (finished && active()) Complete();
}

void TweenState::Show(double timeInLoop) {
    if (apply) apply(easing(duration > 0 ? static_cast<float>(timeInLoop / duration) : 1));
    for (std::size_t i = 0; i < steps.size() && active(); ++i) {
        const auto [at, step] = steps[i];
        // Going back and forth, a step that has had its completion still has to move.
        if (loopType == LoopType::Yoyo && loopsDone > 0) {
            if (step->target) step->Show(std::clamp(timeInLoop - at - step->delay, 0.0, step->duration));
        } else if (step->active()) {
            step->Seek(timeInLoop - at);
        }
    }
}

void TweenState::Rewind() {
    for (const Step& step : steps) {
        step.tween->ended = false;
        step.tween->loopsDone = 0;
        step.tween->Rewind();
    }
}

void TweenState::Complete() {
    // Ended first, so that a kill from inside the completion cannot run it again.
    ended = true;
    for (std::size_t i = 0; i < onComplete.size(); ++i) Guarded(onComplete[i]);
}

namespace {

using StatePtr = std::shared_ptr<TweenState>;

/// Advances all tweens once a frame. Most tweens are delayed calls waiting out their delay, which does nothing: those
/// are kept aside, ordered by when they wake, so that a frame touches only the tweens that play or are due.
class TweenRunner final : public System {
public:
    TweenRunner() : System(Phase::Tweens) {}

    StatePtr Add(const Object& target) {
        auto state = std::make_shared<TweenState>();
        state->target = target.life();
        state->bornOnFrame = Time::frame();
        state->serial = ++added_;
        byTarget_[&target].push_back(state);
        if (++indexed_ > indexedAfterSweep_ * 2 + kSweepSlack) SweepIndex();
        return tweens_.emplace_back(std::move(state));
    }

    void Step() override {
        const double lastClocks[2] = {clocks_[0], clocks_[1]};
        clocks_[0] += Time::delta();
        clocks_[1] += Time::realDelta();
        Wake(lastClocks);
        // Those that end in this frame go last and in the order of their ends, so a long frame keeps causes first.
        ending_.clear();
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            TweenState& tween = *tweens_[i];
            if (!IsPlaying(tween) || tween.bornOnFrame == Time::frame()) continue;
            tween.elapsed += tween.realTime ? Time::realDelta() : Time::delta();
            if (tween.elapsed + Time::kTolerance >= tween.span()) {
                ending_.push_back(&tween);
            } else if (tween.elapsed + Time::kTolerance < tween.delay) {
                Sleep(tweens_[i]);
            } else {
                Play(tween);
            }
        }
        std::ranges::stable_sort(ending_, std::greater(), [](const TweenState* tween) {
            return std::round((tween->elapsed - tween->span()) / kSameInstant);
        });
        for (TweenState* tween : ending_) {
            if (tween->active()) Play(*tween);
        }
        // One that fell asleep in this frame has left even if a change of timing woke it again since.
        std::erase_if(tweens_, [](const StatePtr& tween) {
            return !IsPlaying(*tween) || tween->fellAsleepOnFrame == Time::frame();
        });
    }

    /// In the order of creation, as a kill from a completion may end or start others.
    template <class Matches>
    void KillIf(Matches matches, bool complete) {
        std::vector<StatePtr> matching;
        ForEach([&](const StatePtr& tween) {
            if (matches(*tween)) matching.push_back(tween);
        });
        std::ranges::sort(matching, {}, &TweenState::serial);
        for (const StatePtr& tween : matching) {
            if (matches(*tween) && IsPlaying(*tween)) Tween(tween).Kill(complete);
        }
    }

    /// As KillIf() on the tweens made for that object, found through the index rather than among all tweens.
    void KillOn(const Object& target, bool complete) {
        const auto found = byTarget_.find(&target);
        if (found == byTarget_.end()) return;
        const Life life = target.life();
        const auto matches = [life](const TweenState& tween) { return tween.target == life && IsPlaying(tween); };
        std::vector<StatePtr> matching;
        std::erase_if(found->second, [&](const std::weak_ptr<TweenState>& handle) {
            const StatePtr tween = handle.lock();
            if (tween && matches(*tween)) matching.push_back(tween);
            return !tween || !IsPlaying(*tween);
        });
        std::ranges::sort(matching, {}, &TweenState::serial);
        for (const StatePtr& tween : matching) {
            if (matches(*tween)) Tween(tween).Kill(complete);
        }
    }

    bool AnyOn(Life target) const {
        bool found = false;
        ForEach([&](const StatePtr& tween) { found = found || tween->target == target; });
        return found;
    }

    /// A tween whose timing changes while it sleeps plays again from the next frame, and sleeps anew if it may.
    void Rouse(TweenState& tween) {
        if (!tween.asleep) return;
        tween.asleep = false;
        for (Sleeper& sleeper : sleepers_[tween.realTime]) {
            if (sleeper.tween.get() != &tween || sleeper.roused) continue;
            sleeper.roused = true;
            tween.elapsed = sleeper.offset + clocks_[tween.realTime];
            roused_.push_back(sleeper.tween);
            return;
        }
    }

private:
    static constexpr double kSameInstant = 1e-4;
    /// How early a sleeper wakes, against the rounding between its own sum of frame times and its clock's.
    static constexpr double kWakeEarly = 1e-3;
    /// Sleepers whose tween has gone are dropped once they are this many more than after the last sweep.
    static constexpr std::size_t kSweepSlack = 256;

    struct Sleeper {
        double wakeAt;
        /// Its elapsed time less its clock when it fell asleep.
        double offset;
        Life target;
        bool roused;
        StatePtr tween;

        bool operator>(const Sleeper& other) const { return wakeAt > other.wakeAt; }
    };

    static bool IsPlaying(const TweenState& tween) { return tween.active() && !tween.nested; }

    static void Play(TweenState& tween) {
        try {
            tween.Seek(tween.elapsed);
        } catch (...) {
            tween.ended = true;
            Log::CurrentException("a tween");
        }
    }

    /// Every playing tween, awake or asleep.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto playing = [&](const StatePtr& tween) {
            if (IsPlaying(*tween)) visit(tween);
        };
        std::ranges::for_each(tweens_, playing);
        std::ranges::for_each(roused_, playing);
        for (const std::vector<Sleeper>& sleepers : sleepers_) {
            for (const Sleeper& sleeper : sleepers) {
                if (!sleeper.roused && sleeper.target) playing(sleeper.tween);
            }
        }
    }

    void Sleep(const StatePtr& tween) {
        tween->asleep = true;
        tween->fellAsleepOnFrame = Time::frame();
        const double offset = tween->elapsed - clocks_[tween->realTime];
        std::vector<Sleeper>& sleepers = sleepers_[tween->realTime];
        sleepers.push_back(
            {tween->delay - Time::kTolerance - offset - kWakeEarly, offset, tween->target, false, tween});
        std::ranges::push_heap(sleepers, std::greater());
    }

    /// Brings back, in the order of creation, those whose delay may end in this frame. Each takes the elapsed time it
    /// had before this frame, to which the step adds the frame as it does for every tween.
    void Wake(const double (&lastClocks)[2]) {
        std::vector<StatePtr>& woken = roused_;
        for (const bool realTime : {false, true}) {
            std::vector<Sleeper>& sleepers = sleepers_[realTime];
            while (!sleepers.empty() && sleepers.front().wakeAt <= clocks_[realTime]) {
                std::ranges::pop_heap(sleepers, std::greater());
                Sleeper sleeper = std::move(sleepers.back());
                sleepers.pop_back();
                if (sleeper.roused) continue;
                sleeper.tween->asleep = false;
                sleeper.tween->elapsed = sleeper.offset + lastClocks[realTime];
                woken.push_back(std::move(sleeper.tween));
            }
            if (sleepers.size() > swept_[realTime] * 2 + kSweepSlack) Sweep(realTime);
        }
        if (woken.empty()) return;
        std::ranges::sort(woken, {}, &TweenState::serial);
        const auto middle = static_cast<std::ptrdiff_t>(tweens_.size());
        tweens_.insert(tweens_.end(), std::make_move_iterator(woken.begin()), std::make_move_iterator(woken.end()));
        std::inplace_merge(tweens_.begin(), tweens_.begin() + middle, tweens_.end(),
                           [](const StatePtr& a, const StatePtr& b) { return a->serial < b->serial; });
        woken.clear();
    }

    /// Drops the index's entries for tweens that no longer play on their own, which never play again.
    void SweepIndex() {
        indexed_ = 0;
        for (auto entry = byTarget_.begin(); entry != byTarget_.end();) {
            std::erase_if(entry->second, [](const std::weak_ptr<TweenState>& handle) {
                const StatePtr tween = handle.lock();
                return !tween || !IsPlaying(*tween);
            });
            indexed_ += entry->second.size();
            entry = entry->second.empty() ? byTarget_.erase(entry) : std::next(entry);
        }
        indexedAfterSweep_ = indexed_;
    }

    void Sweep(bool realTime) {
        std::vector<Sleeper>& sleepers = sleepers_[realTime];
        std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.roused || !IsPlaying(*sleeper.tween); });
        std::ranges::make_heap(sleepers, std::greater());
        swept_[realTime] = sleepers.size();
    }

    /// In the order of creation.
    std::vector<StatePtr> tweens_;
    std::vector<TweenState*> ending_;
    /// Heaps, soonest first: on game time, and on real time.
    std::vector<Sleeper> sleepers_[2];
    std::size_t swept_[2]{};
    /// Woken by a change of timing, to play from the next frame.
    std::vector<StatePtr> roused_;
    /// The sums of the frames' game and real times.
    double clocks_[2]{};
    std::uint64_t added_ = 0;
    /// Each tween by the object it was made for, so that killing one object's tweens need not look at all of them.
    /// An object's address may come back for a new object: its life tells the two apart.
    std::unordered_map<const Object*, std::vector<std::weak_ptr<TweenState>>> byTarget_;
    std::size_t indexed_ = 0, indexedAfterSweep_ = 0;
};

template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const StatePtr state = handle.lock()) change(*state);
    return Tween(handle);
}

}  // namespace

Tween Tween::SetEase(Easing easing) const {
    return Edit(state_, [&](TweenState& tween) { tween.easing = easing; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit(state_, [&](TweenState& tween) {
        PerRun<TweenRunner>().Rouse(tween);
        tween.delay = seconds;
    });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit(state_, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetId(std::string id) const {
    return Edit(state_, [&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Edit(state_, [&](TweenState& tween) {
        PerRun<TweenRunner>().Rouse(tween);
        tween.realTime = realTime;
    });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Edit(state_, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit(state_, [&](TweenState& tween) {
        if (callback) tween.onComplete.push_back(std::move(callback));
    });
}

Tween Tween::Append(const Tween& step) const {
    return Edit(state_, [&](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Edit(state_, [&](TweenState& sequence) { Insert(static_cast<float>(sequence.lastAppendedAt), step); });
}

Tween Tween::Insert(float seconds, const Tween& step) const {
    return Edit(state_, [&](TweenState& sequence) {
        const StatePtr taken = step.state_.lock();
        if (!taken) return;
        taken->nested = true;
        const auto place = std::ranges::upper_bound(sequence.steps, double{seconds}, {}, &TweenState::Step::at);
        sequence.steps.insert(place, {seconds, taken});
        sequence.duration = std::max(sequence.duration, seconds + taken->span());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit(state_, [&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Edit(state_, [&](TweenState& sequence) {
        const auto call = std::make_shared<TweenState>();
        call->target = sequence.target;
        Append(Tween(call).OnComplete(std::move(callback)));
    });
}

bool Tween::active() const {
    const StatePtr state = state_.lock();
    return state && state->active();
}

void Tween::Kill(bool complete) const {
    Edit(state_, [&](TweenState& tween) {
        if (complete && tween.active() && tween.loops >= 0) tween.Seek(tween.span());
        tween.ended = true;
    });
}

namespace tween {

Tween Make(const Object& target, float seconds, std::function<Apply()> begin) {
    const StatePtr state = PerRun<TweenRunner>().Add(target);
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback) {
    return Sequence(owner).SetDelay(seconds).SetRealTime().OnComplete(std::move(callback));
}

Tween Sequence(const Object& owner) {
    return Tween(PerRun<TweenRunner>().Add(owner));
}

void Kill(const Object& target, bool complete) {
    PerRun<TweenRunner>().KillOn(target, complete);
}

void KillId(std::string_view id, bool complete) {
    PerRun<TweenRunner>().KillIf([id](const TweenState& tween) { return tween.id == id; }, complete);
}

void KillAll() {
    PerRun<TweenRunner>().KillIf([](const TweenState&) { return true; }, false);
}

bool IsTweening(const Object& target) {
    return PerRun<TweenRunner>().AnyOn(target.life());
}

}  // namespace tween
}  // namespace velmora
