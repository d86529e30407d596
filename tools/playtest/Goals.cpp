/*
 * Turns the running scene into goals that a planner can follow. The functions that return a goal
 * look through the scene for something to act on and wrap it in one of the classes below; all but
 * the waiting one can return null when nothing fits. A goal keeps a reference to its game object
 * and little else, so place, press, done and the description are worked out from the scene at each
 * call. A goal whose reference has gone empty counts as done, which lets the planner drop it. The
 * subject pointers serve SameAs, so that a goal found again is recognised as the one in progress.
 */
#include "playtest/Goals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "core/money/ClientPayMoney.h"
#include "core/unlock/Key.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/TimedStep.h"
#include "core/unlock/UnlockRoom.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Queries.h"
#include "liveops/gamble/UpgradeCard.h"
#include "patients/amenities/Trash.h"
#include "playtest/GameFacts.h"
#include "playtest/Hand.h"
#include "playtest/Hands.h"
#include "playtest/SceneReading.h"
#include "presentation/tutorial/TutorialLock.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora::playtest {
namespace {

/// Words of a button that only closes or takes what is given.
constexpr std::array<std::string_view, 9> kClosing{"close", "collect", "continue", "claim", "ok",
                                                   "back",  "exit",    "later",    "thanks"};
/// Words of a button that plays an ad or sells; autoplay declines them all.
constexpr std::array<std::string_view, 7> kSelling{"ad", "ads", "watch", "video", "buy", "offer", "free"};
/// A doubled reward is an ad's, however the button spells it: "2x", "x2", "Reward2XButton".
constexpr std::array<std::string_view, 2> kDoubling{"2x", "x2"};

// Joins the object's name and its shown texts into lower-case words, so that the lists above must
// also be lower case. "CollectButton" with the text "Collect 40!" gives collect, button, collect,
// 40.
std::vector<std::string> WordsOf(const ui::VisibleButton& button) {
    std::string all = button.button->gameObject().name();
    for (const std::string& text : button.texts) all += " " + text;
    // A name like "CollectButton" or "Reward2XButton" splits at its capitals.
    std::string spaced;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes of non-English text; hence the unsigned casts.
        const auto letter = static_cast<unsigned char>(all[i]);
        // A space goes in where a capital follows a lower-case letter. "CollectButton" splits in
        // two, but in "Reward2XButton" the X follows a digit and the B a capital, so it stays
        // whole as "reward2xbutton".
        if (i > 0 && std::isupper(letter) && std::islower(static_cast<unsigned char>(all[i - 1]))) spaced += ' ';
        spaced += static_cast<char>(std::isalnum(letter) ? std::tolower(letter) : ' ');
    }
    std::vector<std::string> words;
    std::istringstream split(spaced);
    for (std::string word; split >> word;) words.push_back(word);
    return words;
}

// Compares whole words, so that "ad" does not match "ready" or "load".
bool Says(const std::vector<std::string>& words, std::span<const std::string_view> any) {
    return std::ranges::any_of(words,
                               [&](const std::string& word) { return std::ranges::find(any, word) != any.end(); });
}

// Looks inside the words, unlike Says, because a mark can be joined to its neighbours, as in
// "reward2xbutton".
bool Doubles(const std::vector<std::string>& words) {
    return std::ranges::any_of(words, [](const std::string& word) {
        return std::ranges::any_of(kDoubling,
                                   [&](std::string_view mark) { return word.find(mark) != std::string::npos; });
    });
}

/// The plain button that closes or collects, when one is shown and free to press.
std::optional<ui::VisibleButton> ClosingButton() {
    for (const ui::VisibleButton& button : ui::VisibleButtons()) {
        // A covered button would not receive the tap, and one that is not interactable would
        // ignore it.
        if (button.coveredBy || !button.button->interactable) continue;
        const std::vector<std::string> words = WordsOf(button);
        // One selling or doubling word outweighs any closing word: a button reading "Claim 2x" is
        // passed over although "claim" is on the closing list.
        if (Says(words, kClosing) && !Says(words, kSelling) && !Doubles(words)) return button;
    }
    return std::nullopt;
}

/// The upgrade card that the pick gives for free, before its close button shows.
std::optional<ui::VisibleButton> FreeCard() {
    for (const ui::VisibleButton& button : ui::VisibleButtons()) {
        if (button.coveredBy || !button.button->interactable) continue;
        // The card is known by its component, not by its words, so a card that says "free" can be
        // chosen here although ClosingButton would decline it.
        const auto* card = button.button->gameObject().GetComponent<UpgradeCard>();
        if (card && card->CanSelect() && !card->IsCardCollected()) return button;
    }
    return std::nullopt;
}

// Looks for the button afresh at each press, so it keeps up with a cover that first offers cards
// and shows its close button later.
class CloseCover final : public Goal {
public:
    explicit CloseCover(GameObject& cover) : cover_(cover) {}

    std::optional<Vec2> press() const override {
        // A closing button comes first; a card is picked when there is none, as that may be what
        // brings the close button up.
        std::optional<ui::VisibleButton> button = ClosingButton();
        if (!button) button = FreeCard();
        return button ? std::optional(button->point) : std::nullopt;
    }
    // Ends when this cover is gone or hidden, or when the thumb's resting place is free again,
    // even if the cover is still active. Another cover that then blocks the thumb is left to a new
    // goal.
    bool done() const override { return !cover_ || !cover_->activeInHierarchy() || !Hand::ThumbBlocked(); }
    std::string Describe() const override {
        // Lists covered and disabled buttons too, so that a stall's message also shows what was
        // turned down.
        std::vector<std::string> shown;
        for (const ui::VisibleButton& button : ui::VisibleButtons())
            shown.push_back(button.button->gameObject().path());
        return fmt::format("'{}', which covers the screen, to show a plain close or collect button (shown: {})",
                           cover_ ? cover_->path() : "?", fmt::join(shown, ", "));
    }

private:
    // Used for identity and never dereferenced. SameAs compares the classes first, so pointers are
    // compared between goals of one kind.
    const void* subject() const override { return cover_.get(); }

    Ref<GameObject> cover_;
};

// Lasts as long as the pile has a bill that can be picked up, whatever value the pile reports; the
// value appears in the message alone.
class Pile final : public Goal {
public:
    explicit Pile(ClientPayMoney& pile) : pile_(pile) {}

    // Shared by CollectPile and done, so that a pile is chosen and finished by the same rule and a
    // new goal does not start out finished.
    static bool HasCash(const ClientPayMoney& pile) {
        return pile.activeAndEnabled() &&
               std::ranges::any_of(pile.bills(), [](const Ref<Money>& bill) { return bill && bill->collectable(); });
    }

    GameObject* place() const override { return pile_ ? &pile_->gameObject() : nullptr; }
    bool done() const override { return !pile_ || !HasCash(*pile_); }
    std::string Describe() const override {
        return fmt::format("the pile '{}' to be picked up (it holds {})",
                           pile_ ? FixtureName(pile_->gameObject()) : "?", pile_ ? pile_->value() : 0);
    }

private:
    const void* subject() const override { return pile_.get(); }

    Ref<ClientPayMoney> pile_;
};

/// A crate or a dirt pile: stand on it until its bar fills.
class OpenTimedStep final : public Goal {
public:
    explicit OpenTimedStep(TimedStep& step) : step_(step) {}

    GameObject* place() const override { return step_ ? &step_->gameObject() : nullptr; }
    bool done() const override { return !step_ || step_->IsUnlcokedArea(); }
    std::string Describe() const override {
        return fmt::format("'{}' ({}) to open, {:.1f} s stood on it", step_ ? FixtureName(step_->gameObject()) : "?",
                           step_ ? ClassName(*step_) : "?", step_ ? step_->progress() : 0);
    }

private:
    const void* subject() const override { return step_.get(); }

    Ref<TimedStep> step_;
};

/// A cash pad: stand still on it until it is bought.
class PayPad final : public Goal {
public:
    explicit PayPad(PurchareArea& pad) : pad_(pad) {}

    GameObject* place() const override { return pad_ ? &pad_->gameObject() : nullptr; }
    bool done() const override { return !pad_ || pad_->IsUnlocked(); }
    std::string Describe() const override {
        if (!pad_) return "a pad that went away";
        return fmt::format("the pad '{}' (needs {}, wallet {})", FixtureName(pad_->gameObject()),
                           pad_->ReturnUnlcokAreaCost(), Cash());
    }

private:
    const void* subject() const override { return pad_.get(); }

    Ref<PurchareArea> pad_;
};

/// A locked room: carry the key to its door and stand there. Without the key there is no place to go.
class CarryKey final : public Goal {
public:
    explicit CarryKey(UnlockRoom& room) : room_(room) {}

    // The key is looked for at each call, so the same goal turns from waiting into walking once
    // the key is active, and back if it is lost.
    GameObject* place() const override { return room_ && HasKey() ? &room_->gameObject() : nullptr; }
    bool done() const override { return !room_ || room_->IsUnlcokedArea(); }
    std::string Describe() const override {
        return fmt::format("the door '{}' to open with the key ({})", room_ ? FixtureName(room_->gameObject()) : "?",
                           HasKey() ? "carried" : "the player has none; a finished level hands it out");
    }

private:
    static bool HasKey() {
        // Asks the one Key that FindObject yields; a scene without a key reads as not having it.
        const Key* key = FindObject<Key>();
        return key && key->IsKeyActivate();
    }
    const void* subject() const override { return room_.get(); }

    Ref<UnlockRoom> room_;
};

/// The entrance locked for the first play: once its pad shows, carry the key onto it and stand still.
class OpenEntrance final : public Goal {
public:
    explicit OpenEntrance(TutorialLock& lock) : lock_(lock) {}

    // Does not test whether the pad is shown: OpenLockedEntrance has done so before it makes this
    // goal.
    GameObject* place() const override {
        return lock_ && lock_->m_ActivateLockSpot ? lock_->m_ActivateLockSpot.get() : nullptr;
    }
    // The lock object decides, not the pad: the entrance counts as open once that object is
    // missing or inactive.
    bool done() const override { return !lock_ || !lock_->m_lock || !lock_->m_lock->activeInHierarchy(); }
    std::string Describe() const override { return "the entrance's lock, to open with the key of the first play"; }

private:
    const void* subject() const override { return lock_.get(); }

    Ref<TutorialLock> lock_;
};

// Is never done by itself, so the planner has to replace it when something better turns up. The
// text is built at each Describe and reports the state at that moment, so whatever the function
// captures must outlive the goal.
class Wait final : public Goal {
public:
    explicit Wait(std::function<std::string()> what) : what_(std::move(what)) {}

    bool done() const override { return false; }
    std::string Describe() const override { return what_(); }

private:
    // With no subject, two waits compare as the same goal even when their texts differ.
    const void* subject() const override { return nullptr; }

    std::function<std::string()> what_;
};

}  // namespace

// The goal is made even when no suitable button is in view yet; press then returns nothing until
// one appears.
GoalPtr CloseWhatCovers() {
    if (!Hand::ThumbBlocked()) return nullptr;
    GameObject* cover = Hand::WhatBlocksTheThumb();
    return cover ? std::make_unique<CloseCover>(*cover) : nullptr;
}

GoalPtr OpenLockedEntrance() {
    for (TutorialLock* lock : FindObjects<TutorialLock>()) {
        const bool padShown = lock->m_ActivateLockSpot && lock->m_ActivateLockSpot->activeInHierarchy();
        // Both objects must be active: the pad because the player has to stand on it, the lock
        // because done would otherwise be true from the start.
        if (padShown && lock->m_lock && lock->m_lock->activeInHierarchy()) return std::make_unique<OpenEntrance>(*lock);
    }
    return nullptr;
}

// Measures straight-line distance from the player, or from the origin when there is none. Asked
// again during a walk it may pick another pile that has become nearer, and SameAs then reports a
// different goal.
GoalPtr CollectPile() {
    const GameObject* player = PlayerBody();
    const Vec3 from = player ? player->position() : kZero;
    ClientPayMoney* nearest = nullptr;
    for (ClientPayMoney* pile : FindObjects<ClientPayMoney>()) {
        if (!Pile::HasCash(*pile)) continue;
        if (!nearest || Distance(pile->transform().position(), from) < Distance(nearest->transform().position(), from))
            nearest = pile;
    }
    return nearest ? std::make_unique<Pile>(*nearest) : nullptr;
}

// The pointer casts give null on a mismatch, so each kind is tried in turn. A new kind of step
// needs a goal class and a line here; until then it yields null.
GoalPtr TakeStep(IUnlock& step) {
    if (auto* timed = dynamic_cast<TimedStep*>(&step)) return std::make_unique<OpenTimedStep>(*timed);
    if (auto* pad = dynamic_cast<PurchareArea*>(&step)) return std::make_unique<PayPad>(*pad);
    if (auto* room = dynamic_cast<UnlockRoom*>(&step)) return std::make_unique<CarryKey>(*room);
    return nullptr;
}

namespace {

class ThrowAwayGoal final : public Goal {
public:
    ThrowAwayGoal(Trash& bin, MedicineType kind) : bin_(bin), kind_(kind) {}

    // The place is the bin's rug, which is an object of its own, not the bin.
    GameObject* place() const override { return bin_ ? &bin_->m_RugPlane->gameObject() : nullptr; }
    // Carried also returns 0 when there are no hands, so the goal ends if the player disappears.
    bool done() const override { return !bin_ || Carried(kind_) == 0; }
    std::string Describe() const override { return fmt::format("the spare {} to be thrown away", NameOf(kind_)); }

private:
    const void* subject() const override { return bin_.get(); }

    Ref<Trash> bin_;
    MedicineType kind_;
};

}  // namespace

GoalPtr ThrowAway(MedicineType kind) {
    Trash* bin = FindObject<Trash>();
    return bin ? std::make_unique<ThrowAwayGoal>(*bin, kind) : nullptr;
}

GoalPtr WaitFor(std::function<std::string()> what) {
    return std::make_unique<Wait>(std::move(what));
}

// Goes by value, not by collectable bills as CollectPile does, so a pile can be listed here while
// there is nothing to pick up from it yet.
std::string PilesNow() {
    std::vector<std::string> holding;
    for (const ClientPayMoney* pile : FindObjects<ClientPayMoney>()) {
        if (pile->value() > 0)
            holding.push_back(fmt::format("'{}' holds {}", FixtureName(pile->gameObject()), pile->value()));
    }
    if (holding.empty()) return "no pile has cash";
    // The separator repeats the words, which gives "the pile 'A' holds 40, the pile 'B' holds 15".
    return fmt::format("the pile {}", fmt::join(holding, ", the pile "));
}

std::string FixtureName(const GameObject& object) {
    // The floor places its fixtures right below the scene's root: "1_Floor/PillMachine/Pad" is "PillMachine".
    const std::string path = object.path();
    const auto first = path.find('/');
    // An object at the root has no fixture above it and goes by its own name.
    if (first == std::string::npos) return path;
    // In "1_Floor/PillMachine/Pad" the slashes are at 7 and 19, so 11 characters are taken from 8.
    // Without a second slash the length comes out huge, and substr cuts it at the end of the path.
    return path.substr(first + 1, path.find('/', first + 1) - first - 1);
}

}  // namespace velmora::playtest
