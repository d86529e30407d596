#include "playtest/Walk.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/FloatingJoystick.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "playtest/Failure.h"
#include "playtest/SceneReading.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

/// Metres. A frame of walking is about 0.06 m, so these cannot be overshot back and forth.
constexpr float kArrival = 0.1f;
constexpr float kCornerReach = 0.15f;
/// A target that the mesh keeps the player this far from (furniture, a machine) is still reached.
constexpr float kNearEnough = 2;
/// Getting this much nearer counts as progress.
constexpr float kProgress = 0.1f;
constexpr int kFramesToProgress = 120;
/// Stalls after which a new path is tried, before giving up.
constexpr int kStallsAllowed = 2;
/// Moving targets are followed by planning again this often.
constexpr int kFramesBetweenPlans = 60;
constexpr float kTargetMoved = 0.5f;
constexpr int kLongestWalk = 60 * 300;
/// A camera tour gives the joystick back within seconds; a pop-up that holds it waits for a tap, which no walk gives.
constexpr int kLongestLock = 60 * 30;

std::string Where(const Vec3& point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.z);
}

/// The screen's up and right, laid flat on the ground.
std::pair<Vec3, Vec3> ScreenAxesOnTheGround(const Camera& camera) {
    const Transform& eye = camera.transform();
    Vec3 up = Flat(eye.forward());
    if (glm::length(up) < 1e-3f) up = Flat(eye.up());  // Looking straight down.
    return {Normalized(up), Normalized(Flat(eye.right()))};
}

/// Find-by-type passes over a switched-off joystick, so it is looked for among all objects.
bool JoystickLocked() {
    const std::vector<ui::FloatingJoystick*> found = FindAllObjects<ui::FloatingJoystick>();
    return !found.empty() && found.front()->gameObject().activeInHierarchy() && !found.front()->enabled();
}

}  // namespace

Walk::Walk(std::string name) : name_(std::move(name)), player_(PlayerBody()) {
    if (!player_) throw CommandFailed("there is no player to walk");
    target_ = NearestInWorld(name_, player_->position(), player_);
    if (!target_)
        throw CommandFailed(fmt::format("there is no active object named '{}' or with such a component", name_));
    if (!Camera::Main()) throw CommandFailed("there is no camera to steer by");
    Plan();
}

Walk::Walk(GameObject& target) : name_(target.name()), player_(PlayerBody()), target_(target) {
    if (!player_) throw CommandFailed("there is no player to walk");
    if (!Camera::Main()) throw CommandFailed("there is no camera to steer by");
    Plan();
}

void Walk::Plan() {
    const Vec3 from = Walker();
    goal_ = target_->position();
    NavPath path = Navigation::FindPath(from, goal_);
    if (path.corners.empty())
        throw CommandFailed(fmt::format("the player at {} is not on the navigation mesh", Where(from)));
    const float shortBy = Distance(Flat(path.corners.back()), Flat(goal_));
    if (!path.complete && shortBy > kNearEnough) {
        throw CommandFailed(fmt::format("no path from {} to '{}' at {}: the nearest the mesh gets is {}, {:.1f} m away",
                                        Where(from), target_->path(), Where(goal_), Where(path.corners.back()),
                                        shortBy));
    }
    corners_ = std::move(path.corners);
    next_ = 0;
    shortestLeft_ = PathLeft(from);
    framesWithoutProgress_ = 0;
}

std::optional<Vec2> Walk::Next() {
    if (!player_ || !target_) throw CommandFailed(fmt::format("'{}' or the player went away on the way", name_));
    if (++framesWalked_ % kFramesBetweenPlans == 0 && Distance(target_->position(), goal_) > kTargetMoved) Plan();

    const Vec3 at = Walker();
    while (next_ + 1 < corners_.size() && Distance(Flat(at), Flat(corners_[next_])) < kCornerReach) ++next_;
    if (next_ + 1 == corners_.size() && Distance(Flat(at), Flat(corners_.back())) < kArrival) return std::nullopt;

    // While the game holds the joystick (a camera tour to a new hire), a person waits, and so does the walk.
    if (framesWalked_ >= kLongestWalk) FailStuck(at);
    if (JoystickLocked()) {
        // Whatever took the joystick on the last steps (a pad's pop-up) was what the walk came for.
        if (PathLeft(at) < kNearEnough) return std::nullopt;
        if (++framesLocked_ >= kLongestLock) FailStuck(at);
        framesWithoutProgress_ = 0;
        return StickToward(at, corners_[next_]);
    }
    framesLocked_ = 0;
    if (const float left = PathLeft(at); left < shortestLeft_ - kProgress) {
        shortestLeft_ = left;
        framesWithoutProgress_ = 0;
    } else if (++framesWithoutProgress_ >= kFramesToProgress) {
        if (++stalls_ > kStallsAllowed) FailStuck(at);
        Plan();
    }
    return StickToward(at, corners_[next_]);
}

Vec3 Walk::Walker() const {
    // What the stick moves over the mesh: the player, or the stretcher that the player pushes ahead.
    const auto* controller = player_->GetComponent<PlayerController>();
    const MedicalStretcherController* stretcher =
        controller && controller->IsPushingStretcher() ? controller->stretcher() : nullptr;
    return stretcher ? stretcher->transform().position() : player_->position();
}

float Walk::PathLeft(const Vec3& from) const {
    float left = Distance(Flat(from), Flat(corners_[next_]));
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i) left += Distance(corners_[i - 1], corners_[i]);
    return left;
}

Vec2 Walk::StickToward(const Vec3& from, const Vec3& to) const {
    const Camera* camera = Camera::Main();
    if (!camera) throw CommandFailed("the camera went away on the way");
    const auto [up, right] = ScreenAxesOnTheGround(*camera);
    const Vec3 heading = Normalized(Flat(to - from));
    const Vec2 stick{glm::dot(heading, right), glm::dot(heading, up)};
    return glm::length(stick) > 0 ? glm::normalize(stick) : stick;
}

void Walk::FailStuck(const Vec3& at) const {
    const char* why = FindAllObjects<ui::FloatingJoystick>().empty() ? "; the joystick has gone"
                      : JoystickLocked()                             ? "; the joystick is locked"
                                                                     : "";
    throw CommandFailed(fmt::format(
        "the player is stuck at {}, {:.1f} m of path short of '{}' at {}; it was heading for the corner at {}{}",
        Where(at), PathLeft(at), target_->path(), Where(goal_), Where(corners_[next_]), why));
}

}  // namespace velmora::playtest
