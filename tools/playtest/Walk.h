#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace velmora::playtest {

/// Steers the player along a navigation path to the nearest object that answers to a name, one frame at a time, as a
/// thumb on the joystick would: up on the stick is up the screen.
class Walk {
public:
    /// Plans at once. Throws CommandFailed when there is no player, no such object or no path to it.
    explicit Walk(std::string name);
    /// Plans at once to that very object. Throws CommandFailed when there is no player or no path to it.
    explicit Walk(GameObject& target);

    /// The push for the coming frame, or none once the player stands at the path's end. Throws CommandFailed when the
    /// player has stopped getting nearer.
    std::optional<Vec2> Next();

private:
    void Plan();
    Vec3 Walker() const;
    float PathLeft(const Vec3& from) const;
    Vec2 StickToward(const Vec3& from, const Vec3& to) const;
    [[noreturn]] void FailStuck(const Vec3& at) const;

    std::string name_;
    Ref<GameObject> player_;
    Ref<GameObject> target_;
    Vec3 goal_{};
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;
    float shortestLeft_ = 0;
    int framesWithoutProgress_ = 0;
    int framesWalked_ = 0;
    int framesLocked_ = 0;
    int stalls_ = 0;
};

}  // namespace velmora::playtest
