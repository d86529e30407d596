#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "production/items/MedicineType.h"

namespace velmora {
class IUnlock;
}

// What autoplay does next: a place and a condition, "stand on X until Y". Each kind of goal is one class; the planner
// asks each kind in turn whether it has something to do.
namespace velmora::playtest {

class Goal {
public:
    virtual ~Goal() = default;

    /// Where to stand, or none when the goal is not a place (a button to press, a thing to wait for).
    virtual GameObject* place() const { return nullptr; }
    /// A visible button to press now, where it is.
    virtual std::optional<Vec2> press() const { return std::nullopt; }
    /// A finger drawn across the screen, from the first point to the second, as a list is scrolled.
    virtual std::optional<std::pair<Vec2, Vec2>> swipe() const { return std::nullopt; }
    virtual bool done() const = 0;
    /// What it waits for, fit for a stall's message: "the pad 'PillMachine' (needs 25, wallet 20)".
    virtual std::string Describe() const = 0;

    /// Two goals are the same when they are of one kind and about one thing; the planner then keeps walking.
    bool SameAs(const Goal& other) const { return typeid(*this) == typeid(other) && subject() == other.subject(); }

protected:
    virtual const void* subject() const = 0;
};

using GoalPtr = std::unique_ptr<Goal>;

/// Something covers the screen: press its plain close or collect button, never one that plays an ad or sells.
GoalPtr CloseWhatCovers();
/// The entrance that the first play finds locked, once its pad shows: stand on it with the key.
GoalPtr OpenLockedEntrance();
/// The nearest pile with bills that can be picked up: walk over it until none is left.
GoalPtr CollectPile();
/// The goal that completes this progression step, or none when autoplay does not know its kind.
GoalPtr TakeStep(IUnlock& step);
/// Stand on the bin's pad until the hands hold no more of the kind, which nobody would take.
GoalPtr ThrowAway(MedicineType kind);
/// A step that autoplay cannot play, or nothing on offer: wait, so that a stall says what for, as things are then.
GoalPtr WaitFor(std::function<std::string()> what);

/// "no pile has cash" or "the pile 'X' holds 40", for a stall's message.
std::string PilesNow();
/// The object's name as the floor places it: the fixture it belongs to.
std::string FixtureName(const GameObject& object);

}  // namespace velmora::playtest
