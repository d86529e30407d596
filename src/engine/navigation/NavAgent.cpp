#include "engine/navigation/NavAgent.h"

#include <DetourPathCorridor.h>

#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

#include "engine/navigation/NavSystem.h"

namespace velmora {
namespace {

/// A parent's pose can round a position by this much without anyone having moved it.
constexpr float kUnmoved = 1e-3f;
constexpr int kCornersAhead = 3;
constexpr float kShortcutInterval = 0.2f;
constexpr float kShortcutRange = 8;
/// Beyond touching, how early it starts to step round someone.
constexpr float kAvoidanceMargin = 0.5f;
/// Sliding along a wall goes at no less than this share of a step's length, unless the wall let through less than
/// the second share: a step more nearly head-on stops at the wall.
constexpr float kSlidePace = 0.5f;
constexpr float kSlideAtLeast = 0.15f;
/// How far to either side a head-on walker looks for a corner to get round.
constexpr float kCornerReach = 0.4f;
constexpr int kReachPolygons = 16;
/// How near behind a walker a corner that it is handed again may lie, to count as passed.
constexpr float kPassedCorner = 0.5f;
/// A swerve that keeps less than this share of the headway that the other side gives is against a wall.
constexpr float kHeldBack = 0.5f;
/// Avoidance fades out over this distance before a corner or the goal, so it can keep no one from reaching either.
constexpr float kAvoidanceFade = 1;

Vec3 Ground(const float* point) {
    return Flat(glm::make_vec3(point));
}

}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(NavMesh::kLongestPath);
    corridor_->reset(0, &kZero.x);
}

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(const Vec3& point) {
    if (!activeAndEnabled()) return;
    const bool onMesh = KeepOnMesh();
    if (point == destination_ && (hasPath_ || atPathEnd_)) return;
    destination_ = point;
    hasPath_ = true;
    if (onMesh) Plan();
}

void NavAgent::ResetPath() {
    hasPath_ = atPathEnd_ = false;
    velocity_ = kZero;
    pace_ = 0;
}

void NavAgent::Move(const Vec3& offset) {
    if (!activeAndEnabled() || !KeepOnMesh()) return;
    atPathEnd_ = false;
    const Vec3 step = Flat(offset);
    const float wanted = glm::length(step);
    if (wanted == 0) return;
    const Vec3 along = Flat(Reach({position_, corridor_->getFirstPoly()}, position_ + step).point - position_);
    const float made = glm::length(along);
    if (made >= kSlidePace * wanted) return SlideTo(position_ + step);
    if (made > kSlideAtLeast * wanted) {
        // A wall keeps only the part of a step that runs along it, which is little at a shallow angle: the walker
        // goes on along the wall at a fair pace instead, so that a door post does not hold it up at a doorway.
        return SlideTo(position_ + along * (kSlidePace * wanted / made));
    }
    // Head-on at a door post, the post's corner is often just beside the walker: it steps that way to get round
    // it. Against a flat wall there is no such corner, and the step slides as it will.
    const Vec3 heading = step / wanted;
    const Vec3 side{-heading.z, 0, heading.x};
    const Reached here{position_, corridor_->getFirstPoly()};
    std::optional<float> nearest;
    for (const float sign : {1.0f, -1.0f}) {
        const Reached beside = Reach(here, position_ + side * (sign * kCornerReach));
        const Reached beyond = Reach(beside, beside.point + heading * kCornerReach);
        if (glm::dot(beyond.point - beside.point, heading) < kCornerReach / 2) continue;
        const float distance = glm::dot(beside.point - position_, side);
        if (!nearest || std::abs(distance) < std::abs(*nearest)) nearest = distance;
    }
    SlideTo(position_ + (nearest && *nearest != 0 ? side * std::copysign(wanted, *nearest) : step));
}

NavAgent::Reached NavAgent::Reach(const Reached& from, const Vec3& point) {
    NavMesh& mesh = PerRun<NavSystem>().mesh();
    std::array<dtPolyRef, kReachPolygons> visited{};
    int count = 0;
    Reached reached{from.point, from.polygon};
    mesh.query().moveAlongSurface(from.polygon, &from.point.x, &point.x, &mesh.filter(), &reached.point.x,
                                  visited.data(), &count, kReachPolygons);
    if (count > 0) reached.polygon = visited[static_cast<std::size_t>(count - 1)];
    return reached;
}

void NavAgent::Warp(const Vec3& position) {
    transform().SetPosition(position);
    ResetPath();
    corridor_->reset(0, &position.x);
    if (activeAndEnabled()) KeepOnMesh();
}

void NavAgent::OnEnable() {
    PerRun<NavSystem>().Add(*this);
    // It snaps on first use rather than here, where the rest of a loading scene's floors are not enabled yet.
    corridor_->reset(0, &kZero.x);
}

void NavAgent::OnDisable() {
    ResetPath();
}

bool NavAgent::KeepOnMesh() {
    NavMesh& mesh = PerRun<NavSystem>().mesh();
    const Vec3 actual = transform().position();
    const bool displaced = corridor_->getFirstPoly() == 0 || Distance(actual, position_) > kUnmoved;
    if (!displaced && meshVersion_ == mesh.version()) return true;

    meshVersion_ = mesh.version();
    atPathEnd_ = false;
    if (!displaced && !pathIsPartial_ && corridor_->isValid(NavMesh::kLongestPath, &mesh.query(), &mesh.filter())) {
        return true;
    }
    const NavMesh::Spot footing = mesh.FindFooting(actual);
    corridor_->reset(footing.poly, &footing.point.x);
    if (!footing) return false;
    Place();
    if (hasPath_) Plan();
    return true;
}

void NavAgent::Plan() {
    const NavMesh::Route route =
        PerRun<NavSystem>().mesh().FindRoute({corridor_->getFirstPoly(), position_}, destination_);
    corridor_->setCorridor(&route.end.x, route.polys.data(), static_cast<int>(route.polys.size()));
    pathIsPartial_ = !route.complete;
    atPathEnd_ = false;
    sinceShortcut_ = kShortcutInterval;
    passedCorner_.reset();
}

void NavAgent::Step(float seconds, std::span<const Presence> crowd) {
    if (!KeepOnMesh() || !hasPath_ || isStopped) {
        velocity_ = kZero;
        pace_ = 0;
        return;
    }
    NavMesh& mesh = PerRun<NavSystem>().mesh();
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polys;
    const int count =
        corridor_->findCorners(&corners[0].x, flags.data(), polys.data(), kCornersAhead, &mesh.query(), &mesh.filter());
    const Vec3 end = Ground(corridor_->getTarget());
    // A walker that goes on past a corner along the polygons' own edge is handed that corner again for as long as it
    // keeps to the edge; aiming back at it would rock the walker there for ever. One that someone pushed back past
    // the corner makes no headway towards the next one, which lies behind the edge: it goes back round the corner.
    const Vec3 behind = Flat(corners[0]) - position_;
    const bool handedAgain =
        passedCorner_ && velocity_ != kZero && Distance(Flat(corners[0]), *passedCorner_) < kUnmoved;
    const bool justPassed = glm::dot(behind, behind) < kPassedCorner * kPassedCorner && glm::dot(behind, velocity_) < 0;
    const int first = count > 1 && (handedAgain || justPassed) ? 1 : 0;
    passedCorner_ = first == 1 ? std::optional(Flat(corners[0])) : std::nullopt;
    const Vec3 corner = count > first ? Flat(corners[first]) : end;
    const float toCorner = Distance(position_, corner);
    const bool lastLeg = count <= first + 1 || (flags[first] & DT_STRAIGHTPATH_END) != 0;
    const float left = toCorner + Distance(corner, end) - stoppingDistance;

    const float brakingPace = std::sqrt(2 * acceleration * std::max(left, 0.0f));
    pace_ = std::min(MoveTowards(pace_, speed, acceleration * seconds), brakingPace);
    const float stride = pace_ * seconds;
    if (left <= 0 || count == 0 || (lastLeg && stride >= left)) {
        SlideTo(MoveTowards(position_, corner, std::max(left, 0.0f)));
        ResetPath();
        atPathEnd_ = true;
        return;
    }

    const Vec3 from = position_;
    const Vec3 heading = Normalized(corner - from);
    Vec3 swerve = Sidestep(heading, crowd) * Clamp01(toCorner / kAvoidanceFade - radius);
    const auto headway = [&](const Vec3& way) {
        return glm::dot(Reach({from, corridor_->getFirstPoly()}, from + Normalized(way) * stride).point - from,
                        heading);
    };
    // A swerve against a wall would hold the walker there, pressed to it by someone who stands by a corner: it steps
    // round them on the other side.
    if (swerve != kZero && headway(heading + swerve) < kHeldBack * headway(heading - swerve)) swerve = -swerve;
    Vec3 step = Normalized(heading + swerve) * stride;
    // A swerve that a wall or a fixture turns into little headway on either side would hold the walker there, and the
    // one it steps round as well, who does the same: it goes on straight instead, as it does with nobody about.
    if (swerve != kZero && headway(heading + swerve) < kSlidePace * stride) step = heading * stride;
    SlideTo(from + step);
    velocity_ = (position_ - from) / seconds;
    if (velocity_ != kZero) {
        transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(velocity_), angularSpeed * seconds));
    }

    // A search by polygon leaves kinks in open ground, which a look past the next corner irons out.
    if ((sinceShortcut_ += seconds) >= kShortcutInterval && count > first + 1) {
        sinceShortcut_ = 0;
        corridor_->optimizePathVisibility(&corners[first + 1].x, kShortcutRange, &mesh.query(), &mesh.filter());
    }
}

Vec3 NavAgent::Sidestep(const Vec3& heading, std::span<const Presence> crowd) const {
    if (radius <= 0) return kZero;
    const Vec3 right = glm::cross(kUp, heading);
    float push = 0;
    for (const Presence& other : crowd) {
        const Vec3 offset = other.position - position_;
        const float range = radius + other.radius + kAvoidanceMargin;
        if (glm::dot(offset, offset) >= range * range || other.agent == this || glm::dot(offset, heading) < 0) continue;
        // Someone dead ahead is passed on the right, which suits them too.
        const float side = glm::dot(offset, right);
        const float inTheWay = Clamp01(1 - std::abs(side) / (radius + other.radius));
        const float near = Clamp01((range - glm::length(offset)) / kAvoidanceMargin);
        push += (side > kUnmoved ? -1.0f : 1.0f) * inTheWay * near;
    }
    return right * std::clamp(push, -1.0f, 1.0f);
}

void NavAgent::SlideTo(const Vec3& point) {
    NavMesh& mesh = PerRun<NavSystem>().mesh();
    corridor_->movePosition(&point.x, &mesh.query(), &mesh.filter());
    // Without a path the corridor would trail behind a player for ever.
    if (!hasPath_) corridor_->reset(corridor_->getFirstPoly(), glm::value_ptr(Ground(corridor_->getPos())));
    Place();
}

void NavAgent::Place() {
    position_ = Ground(corridor_->getPos());
    transform().SetPosition(position_);
}

}  // namespace velmora
