#include "playtest/Autoplay.h"

#include <fmt/format.h>

#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/unlock/Key.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/TimedStep.h"
#include "core/unlock/UnlockRoom.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "playtest/AmenityGoals.h"
#include "playtest/CareGoals.h"
#include "playtest/EmergencyGoals.h"
#include "playtest/Failure.h"
#include "playtest/GameFacts.h"
#include "playtest/SceneReading.h"
#include "playtest/UpgradeGoals.h"

namespace velmora::playtest {
namespace {

/// Goals are weighed again this often, so that cash that turns up is picked up before paying on.
constexpr int kFramesBetweenPlans = 15;
/// Progress is taken stock of this often, which costs more than a frame of the game: a stall shows in a tenth of a
/// second as in one frame.
constexpr int kFramesBetweenTallies = 6;
/// A swipe takes a sixth of a second, as a quick flick of the thumb does.
constexpr int kSwipeFrames = 10;
constexpr double kSecondsPerMinute = 60;

bool OnOffer(IUnlock* step) {
    const auto* component = dynamic_cast<const Component*>(step);
    if (!component || !component->gameObject().activeInHierarchy() || step->IsUnlcokedArea()) return false;
    const auto* timed = dynamic_cast<const TimedStep*>(step);
    return step->IsPurchareObjectActive() || (timed && timed->labelShown());
}

/// Every step of the floor in table order, the rooms that finished levels open included.
std::vector<IUnlock*> Steps(const GameProgressionManager& progression) {
    std::vector<IUnlock*> steps;
    const auto add = [&](const Ref<UnlockableItem>& item) {
        if (item && item->step()) steps.push_back(item->step().get());
    };
    for (const ProgressionLevels& level : progression.m_ProgressionLevels) {
        for (const ProgressLabel& label : level.m_ProgressionLabel) add(label.m_UnlockPurchareArea);
        for (const AreaUnlockList& area : level.m_AreaUnlockList) add(area.m_AreaUnlock);
    }
    return steps;
}

/// Whether the player has the key that a finished level hands out; a locked room waits for it.
std::string KeyNow() {
    const Key* key = FindObject<Key>();
    return key && key->IsKeyActivate() ? "; the player carries the key" : "; the player has no key";
}

std::string NameOf(const UnlockableItem& item) {
    return FixtureName(item.gameObject());
}

/// The steps not yet bought, each with what keeps it from being offered: "'WardBed1' (after 'WardDoor')".
std::string StepsLeft(const GameProgressionManager& progression) {
    std::vector<std::string> left;
    const auto add = [&](const UnlockableItem* item, const std::vector<Ref<UnlockableItem>>& needs) {
        if (!item || item->bought()) return;
        std::vector<std::string> missing;
        for (const Ref<UnlockableItem>& need : needs) {
            if (need && !need->bought()) missing.push_back("'" + NameOf(*need) + "'");
        }
        const IUnlock* step = item->step().get();
        const bool active = item->gameObject().activeInHierarchy();
        left.push_back(fmt::format("'{}' ({}{}{})", NameOf(*item), active ? "shown" : "hidden",
                                   step && step->IsPurchareObjectActive() ? ", on offer" : "",
                                   missing.empty() ? "" : fmt::format(", after {}", fmt::join(missing, " and "))));
    };
    for (const ProgressionLevels& level : progression.m_ProgressionLevels) {
        for (const ProgressLabel& label : level.m_ProgressionLabel)
            add(label.m_UnlockPurchareArea, label.m_NeedToBeUnlocked);
        for (const AreaUnlockList& area : level.m_AreaUnlockList) add(area.m_AreaUnlock, {});
    }
    return fmt::format("{}", fmt::join(left, ", "));
}

/// A pad that the wallet does not cover yet is left for later when `affordableOnly`.
bool Affordable(IUnlock& step) {
    const auto* pad = dynamic_cast<const PurchareArea*>(&step);
    return !pad || Cash() >= pad->ReturnUnlcokAreaCost();
}

GoalPtr NextStep(bool affordableOnly) {
    GameProgressionManager* progression = FindObject<GameProgressionManager>();
    if (!progression) {
        return affordableOnly ? nullptr : WaitFor([] { return std::string("a floor with a progression"); });
    }
    if (progression->finished()) return nullptr;

    const std::vector<IUnlock*> steps = Steps(*progression);
    IUnlock* guided = progression->m_ReturnLastProgression().m_IUnlock.get();
    std::vector<IUnlock*> offered;
    if (guided && OnOffer(guided)) offered.push_back(guided);
    std::ranges::copy_if(steps, std::back_inserter(offered), OnOffer);
    for (IUnlock* step : offered) {
        if (affordableOnly && !Affordable(*step)) continue;
        if (GoalPtr goal = TakeStep(*step)) return goal;
    }
    if (affordableOnly) return nullptr;
    if (!offered.empty()) {
        const auto& object = dynamic_cast<const Component&>(*offered.front());
        return WaitFor([step = Ref<const Component>(object)] {
            return fmt::format("the step '{}', a {} that autoplay cannot play yet",
                               step ? FixtureName(step->gameObject()) : "?", step ? ClassName(*step) : "?");
        });
    }
    return WaitFor([] {
        const GameProgressionManager* now = FindObject<GameProgressionManager>();
        return fmt::format("a step to be offered (level {}, {} of {} stars, {} of {} steps done{}; left: {})", Level(),
                           now ? now->stars() : 0, now ? now->starsNeeded() : 0, StepsDone(), StepsTotal(), KeyNow(),
                           now ? StepsLeft(*now) : "");
    });
}

std::string Where(const Vec3& point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.z);
}

/// Everything whose change is progress. Walking is not: a walk that stops getting nearer fails by itself.
std::vector<double> Progress() {
    std::vector<double> marks{static_cast<double>(StepsDone()), static_cast<double>(Level()),
                              static_cast<double>(Cash())};
    for (const PurchareArea* pad : FindObjects<PurchareArea>()) marks.insert(marks.end(), {pad->paid(), pad->landed()});
    for (const TimedStep* step : FindObjects<TimedStep>()) marks.push_back(step->progress());
    marks.push_back(Hand::ThumbBlocked() ? 1 : 0);
    marks.push_back(static_cast<double>(CarriedItems().size()));
    for (const auto& [kind, count] : ItemsMade()) marks.push_back(count);
    for (const auto& [spot, count] : PatientsHealed()) marks.push_back(count);
    return marks;
}

}  // namespace

AutoplayPlan AutoplayPlan::From(const std::vector<std::string>& words) {
    const std::string& kind = words.at(0);
    if (kind == "floor") return {Until::Floor, 0};
    return {kind == "steps" ? Until::Steps : Until::Minutes, std::stod(words.at(1))};
}

GoalPtr NextGoal() {
    if (GoalPtr goal = BuyShownUpgrade()) return goal;
    if (GoalPtr goal = CloseWhatCovers()) return goal;
    if (GoalPtr goal = OpenLockedEntrance()) return goal;
    // A stretcher in hand goes where it is going first; otherwise what the wallet can buy comes before the work.
    if (GoalPtr goal = StretcherInHand()) return goal;
    if (GoalPtr goal = NextStep(true)) return goal;
    if (GoalPtr goal = EmergencyWork()) return goal;
    if (GoalPtr goal = VisitUpgradeStation()) return goal;
    // Cash is picked up first while a step waits for it; once all is bought the patients come first, so that a room
    // whose piles keep filling does not keep the hands from the others.
    const bool cashWanted = !FloorFinished();
    if (GoalPtr goal = cashWanted ? CollectPile() : nullptr) return goal;
    if (GoalPtr goal = AmenityWork()) return goal;
    if (GoalPtr goal = HospitalWork()) return goal;
    if (GoalPtr goal = CollectPile()) return goal;
    // Nothing else to do: pay what the wallet holds, or wait there so that a stall says what for.
    return NextStep(false);
}

void Autoplayer::Play(const AutoplayPlan& plan) {
    if (plan.until == AutoplayPlan::Until::Steps && plan.amount > StepsTotal()) {
        throw CommandFailed(fmt::format("this floor has {} steps, not {}", StepsTotal(), plan.amount));
    }
    const double start = Time::now();
    std::vector<double> progress = Progress();
    double progressAt = start;
    for (int frame = 0; !Reached(plan, start); ++frame) {
        // What pops up over the screen, such as an ad, is seen to at once, not after the next step of a walk.
        if (frame % kFramesBetweenPlans == 0 || !goal_ || goal_->done() || CloseWhatCovers()) Replan();
        Act();
        frame_();
        if (frame % kFramesBetweenTallies != 0) continue;
        if (std::vector<double> now = Progress(); now != progress) {
            progress = std::move(now);
            progressAt = Time::now();
        } else if (Time::now() - progressAt > kStallSeconds) {
            // Idling is no stall when nothing is left to do for the minutes asked.
            if (goal_) FailStalled();
            progressAt = Time::now();
        }
    }
    hand_.LetGo();
    goal_.reset();
    walk_.reset();
}

bool Autoplayer::Reached(const AutoplayPlan& plan, double start) const {
    switch (plan.until) {
        case AutoplayPlan::Until::Steps:
            return StepsDone() >= plan.amount;
        case AutoplayPlan::Until::Floor: {
            const GameProgressionManager* progression = FindObject<GameProgressionManager>();
            return progression && progression->finished();
        }
        case AutoplayPlan::Until::Minutes:
            return Time::now() - start >= plan.amount * kSecondsPerMinute;
    }
    return true;
}

void Autoplayer::Replan() {
    GoalPtr next = NextGoal();
    if (next && goal_ && next->SameAs(*goal_)) return;
    goal_ = std::move(next);
    walk_.reset();
    arrived_ = false;
    hand_.LetGo();
}

void Autoplayer::Act() {
    if (!goal_) return;
    if (const std::optional<std::pair<Vec2, Vec2>> swipe = goal_->swipe()) {
        const auto [from, to] = *swipe;
        hand_.PressAt(from);
        frame_();
        for (int frame = 1; frame <= kSwipeFrames; ++frame) {
            hand_.MoveTo(glm::mix(from, to, static_cast<float>(frame) / kSwipeFrames));
            frame_();
        }
        hand_.LetGo();
        return;
    }
    if (const std::optional<Vec2> point = goal_->press()) {
        hand_.PressAt(*point);
        frame_();
        hand_.LetGo();
        return;
    }
    GameObject* place = goal_->place();
    if (!place) {
        walk_.reset();
        return;
    }
    if (arrived_) return;
    if (!walk_) walk_.emplace(*place);
    if (const std::optional<Vec2> stick = walk_->Next()) return hand_.Steer(*stick);
    // Standing still on the place is what pads and crates wait for.
    arrived_ = true;
    hand_.LetGo();
}

void Autoplayer::FailStalled() const {
    const GameObject* player = PlayerBody();
    throw CommandFailed(fmt::format("no progress for {} s: waiting for {} — {}; {}; player at {}{}", kStallSeconds,
                                    goal_->Describe(), PilesNow(), NeedsNow(),
                                    player ? Where(player->position()) : "nowhere",
                                    goal_->place() && !arrived_ ? ", on the way there" : ""));
}

}  // namespace velmora::playtest
