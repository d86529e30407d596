/*
 * Builds meshes by adding simple shapes to one growing list of vertices and triangles. Most shapes
 * start as a flat path with normals, which is revolved round Y, raised into a prism or swept along
 * points to give a Surface, and Append then scales, turns and moves the result into the model. The
 * order of a chain matters: Sides affects the shapes added after it, while Unlit and BindTo
 * rewrite everything added before them.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Surface.h"

namespace velmora::content {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kQuarterTurn = kFullTurn / 4;
// The cosine of about 50 degrees: a ten-sided outline, bending 36 degrees at each corner, shades
// smoothly, while a box corner stays sharp.
constexpr float kSharpBendCosine = 0.64f;
constexpr float kLargeBevel = 0.1f;
constexpr float kSamePoint = 1e-5f;
constexpr Color kShadowColor{0.13f, 0.2f, 0.34f, 0.26f};
constexpr float kShadowBlur = 0.16f;
// Keeps the shadow from lying in the same plane as the floor beneath it.
constexpr float kShadowLift = 0.015f;

/// A point of a profile or an outline, with the way the surface faces there.
struct Edge {
    // Radius and height in a profile; X and Z in an outline.
    Vec2 position;
    Vec2 normal;
};

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Normals for a path that has the outside on its right: shared across a gentle bend, split at a sharp one.
std::vector<Edge> Shade(const std::vector<Vec2>& path, bool closed) {
    const std::size_t count = path.size();
    const auto sideNormal = [&](std::size_t i) {
        // Turns the direction a quarter clockwise: a path going up, (0, 1), faces (1, 0). Two
        // equal neighbouring points would have no direction to normalise, so a path must not
        // repeat a point.
        const Vec2 along = path[(i + 1) % count] - path[i];
        return glm::normalize(Vec2{along.y, -along.x});
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open path have one side only and use its normal twice. Adding `count`
        // before the subtraction keeps the unsigned index from wrapping below zero.
        const Vec2 before = sideNormal(i > 0 || closed ? (i + count - 1) % count : i);
        const Vec2 after = i + 1 < count || closed ? sideNormal(i) : before;
        if (glm::dot(before, after) > kSharpBendCosine) {
            edges.push_back({path[i], glm::normalize(before + after)});
        } else {
            // Two edges at one position let each side keep its own flat normal, so the four
            // corners of a box outline become eight edges.
            edges.insert(edges.end(), {{path[i], before}, {path[i], after}});
        }
    }
    return edges;
}

// Adds steps + 1 points, both ends included, so `steps` must be at least 1. A zero radius puts
// them all on the centre, still with different normals.
void AddArc(std::vector<Edge>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        profile.push_back({centre + normal * radius, normal});
    }
}

// Makes one loop of points round the Y axis for each profile point. No caps are added, so a solid
// needs a profile that starts and ends at radius 0.
Surface Revolve(const std::vector<Edge>& profile, int sides, Color color) {
    std::vector<Surface::Loop> loops;
    for (const auto& [position, normal] : profile) {
        Surface::Loop& loop = loops.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns a flat side, not a corner, towards +X. CircleOutline uses the
            // same angles, so revolved shapes and cylinders with equal side counts line up.
            const Vec2 way = OnCircle(kFullTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides));
            loop.push_back(
                {{way.x * position.x, position.y, way.y * position.x}, {way.x * normal.x, normal.y, way.y * normal.x}});
        }
    }
    Surface surface(color);
    surface.Skin(loops);
    return surface;
}

/// The four rounded corners of a rectangle, anticlockwise.
std::vector<Edge> Corners(Vec2 innerHalf, float radius, int steps) {
    std::vector<Edge> corners;
    float angle = 0;
    // The order of the corners has to match `angle`: the first arc, from 0 to 90 degrees, belongs
    // to the corner at +X +Z.
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        AddArc(corners, {side.x * innerHalf.x, side.y * innerHalf.y}, radius, angle, angle + kQuarterTurn, steps);
        angle += kQuarterTurn;
    }
    return corners;
}

/// An upright prism on an outline given in X and Z.
Surface Prism(const std::vector<Vec2>& outline, const std::vector<Edge>& edges, float height, Color color) {
    // The caps use `outline`, with each corner once, and the wall uses `edges`, where a sharp
    // corner appears twice. The bottom comes first, so the loops rise as they do in a lathe
    // profile.
    Surface surface(color);
    std::vector<Surface::Loop> loops;
    for (const float side : {-1.0f, 1.0f}) {
        const float y = side * height / 2;
        Surface::Loop& loop = loops.emplace_back();
        loop.reserve(edges.size());
        for (const auto& [p, n] : edges) loop.push_back({{p.x, y, p.y}, {n.x, 0, n.y}});
        std::vector<Vec3> cap;
        cap.reserve(outline.size());
        for (const Vec2 p : outline) cap.push_back({p.x, y, p.y});
        surface.Fill(cap, kUp * side);
    }
    surface.Skin(loops);
    return surface;
}

// Shade takes the right of the path as the outside, which holds only for an anticlockwise outline.
// The sum is twice the signed area: 2 for a unit square listed anticlockwise, -2 for the reverse.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - outline[i].y * next.x;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

std::vector<Vec2> RectOutline(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
}

std::vector<Vec2> CircleOutline(float radius, int sides) {
    std::vector<Vec2> outline;
    // A negative count would become a huge size in the cast; clamped, it gives an empty outline.
    outline.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    for (int i = 0; i < sides; ++i) {
        outline.push_back(OnCircle(kFullTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides)) * radius);
    }
    return outline;
}

std::vector<Edge> RoundRectEdges(Vec2 size, float radius) {
    // Limited to half the shorter side, so the arc centres cannot pass one another. A 0.22 by 0.2
    // rectangle with radius 0.04 has its centres at 0.07 and 0.06 from the middle.
    radius = std::min({radius, size.x / 2, size.y / 2});
    return Corners(size / 2.0f - Vec2{radius, radius}, radius, radius < kLargeBevel ? 2 : 4);
}

}  // namespace

Model& Model::Box(Vec3 size, Color color, Vec3 at, Vec3 turn) {
    const auto outline = RectOutline({size.x, size.z});
    return Append(Prism(outline, Shade(outline, true), size.y, color), at, turn);
}

Model& Model::RoundBox(Vec3 size, float radius, Color color, Vec3 at, Vec3 turn) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.0f - Vec3{radius, radius, radius};
    // An explicit side count sets the steps of each quarter arc: 8 gives 1, 12 gives 2 and 16
    // gives 3.
    const int steps = sides_ > 0 ? std::max(1, sides_ / 4 - 1) : (radius < kLargeBevel ? 1 : 2);
    std::vector<Edge> profile;
    AddArc(profile, {0, -inner.y}, radius, -kQuarterTurn, 0, steps);
    AddArc(profile, {0, inner.y}, radius, 0, kQuarterTurn, steps);

    std::vector<Surface::Loop> loops;
    // `level.x` is the corner radius at that height. It grows from 0 at the bottom to `radius` at
    // the walls and shrinks to 0 again at the top, where the loop has closed in to the rectangle
    // that the cap fills.
    for (const auto& [level, slope] : profile) {
        Surface::Loop& loop = loops.emplace_back();
        for (const auto& [p, n] : Corners({inner.x, inner.z}, level.x, steps)) {
            loop.push_back({{p.x, level.y, p.y}, {n.x * slope.x, slope.y, n.y * slope.x}});
        }
    }
    Surface surface(color);
    surface.Skin(loops);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> cap;
        for (const Vec2 p : RectOutline({2 * inner.x, 2 * inner.z})) cap.push_back({p.x, side * size.y / 2, p.y});
        surface.Fill(cap, kUp * side);
    }
    return Append(surface, at, turn);
}

Model& Model::Slab(Vec3 size, float radius, Color color, Vec3 at, Vec3 turn) {
    const Vec2 plan{size.x, size.z};
    return Append(Prism(RoundRectOutline(plan, radius), RoundRectEdges(plan, radius), size.y, color), at, turn);
}

Model& Model::Cylinder(float radius, float height, Color color, Vec3 at, Vec3 turn) {
    const auto outline = CircleOutline(radius, SidesFor(radius));
    std::vector<Edge> edges;
    edges.reserve(outline.size());
    // Normals point straight out from the axis, so the wall looks round however few sides it has.
    // The radius must not be 0.
    for (const Vec2 p : outline) edges.push_back({p, p / radius});
    return Append(Prism(outline, edges, height, color), at, turn);
}

Model& Model::RoundCylinder(float radius, float height, float bevel, Color color, Vec3 at, Vec3 turn) {
    bevel = std::min({bevel, radius, height / 2});
    const int steps = bevel < kLargeBevel ? 1 : 2;
    // The points on the axis, facing straight down and up, close both ends.
    std::vector<Edge> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -kQuarterTurn, 0, steps);
    AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, kQuarterTurn, steps);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Append(Revolve(profile, SidesFor(radius), color), at, turn);
}

Model& Model::Cone(float bottomRadius, float topRadius, float height, Color color, Vec3 at, Vec3 turn) {
    const Vec2 bottom{bottomRadius, -height / 2};
    const Vec2 top{topRadius, height / 2};
    // Leans upwards as the cone narrows: radii 0.3 and 0.1 over a height of 0.2 give equal parts
    // outward and up. Each rim is listed twice below, to keep a hard edge between wall and end.
    const Vec2 side = glm::normalize(Vec2{height, bottomRadius - topRadius});
    const std::vector<Edge> profile{
        {{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}, {bottom, side}, {top, side}, {top, {0, 1}}, {{0, top.y}, {0, 1}}};
    return Append(Revolve(profile, SidesFor(std::max(bottomRadius, topRadius)), color), at, turn);
}

Model& Model::Sphere(float radius, Color color, Vec3 at) {
    return Ellipsoid({radius, radius, radius}, color, at);
}

Model& Model::Ellipsoid(Vec3 radii, Color color, Vec3 at, Vec3 turn) {
    const int sides = SidesFor(std::max({radii.x, radii.y, radii.z}));
    std::vector<Edge> profile;
    // A unit sphere, which Append stretches by `radii`; no radius may be 0, because the normals
    // are divided by them. Half as many steps as sides keeps the facets about as tall as they are
    // wide.
    AddArc(profile, {0, 0}, 1, -kQuarterTurn, kQuarterTurn, (sides + 1) / 2);
    return Append(Revolve(profile, sides, color), at, turn, radii);
}

Model& Model::Dome(Vec3 radii, Color color, Vec3 at, Vec3 turn) {
    const int sides = SidesFor(std::max(radii.x, radii.z));
    std::vector<Edge> profile;
    // The profile stops at the rim, so the dome is open underneath.
    AddArc(profile, {0, 0}, 1, 0, kQuarterTurn, std::max(2, (sides + 1) / 4));
    return Append(Revolve(profile, sides, color), at, turn, radii);
}

Model& Model::Capsule(float radius, float length, Color color, Vec3 at, Vec3 turn) {
    const int sides = SidesFor(radius);
    const int steps = std::max(2, sides / 4);
    // `length` includes both round ends: length 1 with radius 0.2 puts their centres at 0.3 from
    // the middle. A length below twice the radius gives a plain sphere.
    const float half = std::max(0.0f, length / 2 - radius);
    std::vector<Edge> profile;
    AddArc(profile, {0, -half}, radius, -kQuarterTurn, 0, steps);
    AddArc(profile, {0, half}, radius, 0, kQuarterTurn, steps);
    return Append(Revolve(profile, sides, color), at, turn);
}

Model& Model::Torus(float radius, float thickness, Color color, Vec3 at, Vec3 turn) {
    std::vector<Edge> profile;
    // `thickness` is the radius of the ring's body, not its width. The full turn ends where it
    // began, which closes the surface.
    AddArc(profile, {radius, 0}, thickness, 0, kFullTurn, thickness < 0.05f ? 4 : 6);
    return Append(Revolve(profile, SidesFor(radius + thickness), color), at, turn);
}

Model& Model::Lathe(const std::vector<Vec2>& profile, Color color, Vec3 at, Vec3 turn) {
    // The widest point chooses the side count. The profile must not be empty, and it must run
    // upwards on its outer side for the normals to point outward.
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    return Append(Revolve(Shade(profile, false), SidesFor(radius), color), at, turn);
}

Model& Model::Rod(Vec3 from, Vec3 to, float radius, Color color) {
    return Tube({from, to}, radius, color);
}

Model& Model::Tube(const std::vector<Vec3>& points, float radius, Color color) {
    const auto section = CircleOutline(1, SidesFor(radius));
    // Needs at least two points, as each direction is taken from one point to the next.
    const std::size_t last = points.size() - 1;
    const auto direction = [&](std::size_t i) { return glm::normalize(points[i + 1] - points[i]); };
    Surface surface(color);
    std::vector<Surface::Loop> loops;
    // Carried from point to point, so that the tube does not twist.
    Vec3 across = std::abs(direction(0).y) < 0.9f ? kUp : Vec3{1, 0, 0};
    for (std::size_t i = 0; i <= last; ++i) {
        // At a bend the ring lies midway between the two segments; at either end the only segment
        // counts twice. A path that doubles straight back would cancel to zero here.
        const Vec3 along = glm::normalize(direction(i > 0 ? i - 1 : 0) + direction(std::min(i, last - 1)));
        // Removes the part of `across` that runs along the tube, leaving it square to the new
        // direction. This would leave nothing if the two were parallel, so a nearly upright first
        // segment starts from X instead of up.
        across = glm::normalize(across - along * glm::dot(across, along));
        Surface::Loop& loop = loops.emplace_back();
        std::vector<Vec3> cap;
        for (const Vec2 way : section) {
            const Vec3 normal = across * way.x + glm::cross(along, across) * way.y;
            loop.push_back({points[i] + normal * radius, normal});
            cap.push_back(loop.back().position);
        }
        if (i == 0 || i == last) surface.Fill(cap, i == 0 ? -along : along);
    }
    surface.Skin(loops);
    return Append(surface, {}, {});
}

Model& Model::Extrude(const std::vector<Vec2>& outline, float depth, Color color, Vec3 at, Vec3 turn) {
    const auto path = Anticlockwise(outline);
    // The prism is made lying flat, so it is first turned to face the camera in a model of its
    // own. The caller's `turn` then applies on top of that.
    return Add(Model().Append(Prism(path, Shade(path, true), depth, color), {}, kToCamera), at, turn);
}

Model& Model::Rect(Vec2 size, Color color, Vec3 at, Vec3 turn) {
    return Polygon(RectOutline(size), color, at, turn);
}

Model& Model::RoundRect(Vec2 size, float radius, Color color, Vec3 at, Vec3 turn) {
    return Polygon(RoundRectOutline(size, radius), color, at, turn);
}

Model& Model::Disc(float radius, Color color, Vec3 at, Vec3 turn) {
    // Counts sides as for twice the radius, since a flat shape shows its whole outline: radius
    // 0.08 gets 10 sides instead of 8.
    return Polygon(CircleOutline(radius, SidesFor(2 * radius)), color, at, turn);
}

Model& Model::Ring(float innerRadius, float outerRadius, Color color, Vec3 at, Vec3 turn) {
    // Running from the outer rim inwards makes the ring face up.
    return Append(Revolve({{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, SidesFor(2 * outerRadius), color),
                  at, turn);
}

Model& Model::Polygon(const std::vector<Vec2>& outline, Color color, Vec3 at, Vec3 turn) {
    std::vector<Vec3> corners;
    corners.reserve(outline.size());
    for (const Vec2 p : outline) corners.push_back({p.x, 0, p.y});
    Surface surface(color);
    surface.Fill(corners, kUp);
    return Append(surface, at, turn);
}

Model& Model::Cross(float size, Color color, Vec3 at, Vec3 turn) {
    return Add(Model().Rect({size, size * 0.34f}, color).Rect({size * 0.34f, size}, color), at, turn);
}

Model& Model::Shadow(Vec2 footprint, Vec3 at) {
    return SoftShadow(footprint, 0, at);
}

Model& Model::RoundShadow(float radius, Vec3 at) {
    return SoftShadow({2 * radius, 2 * radius}, radius, at);
}

Model& Model::SoftShadow(Vec2 footprint, float cornerRadius, Vec3 at) {
    // At most 40% of either side, so that some solid core is left even under a small object.
    const float blur = std::min({kShadowBlur, footprint.x * 0.4f, footprint.y * 0.4f});
    const float coreRadius = std::max(0.0f, cornerRadius - blur);
    // For a 1 by 1 footprint without rounding, blur is 0.16 and the core reaches 0.34 from the
    // middle. The faded edge below reaches 0.34 + 2.2 * 0.16, or about 0.69.
    const Vec2 inner = footprint / 2.0f - Vec2{coreRadius + blur, coreRadius + blur};
    std::vector<Surface::Loop> loops(2);
    std::vector<Vec3> core;
    for (const auto& [p, n] : Corners(inner, coreRadius, cornerRadius > 0 ? 3 : 2)) {
        const Vec3 corner{p.x, 0, p.y};
        // With a core radius of 0 each corner's arc falls on one point, which the filled core may
        // hold only once. The loops keep the repeats, because their normals spread the outer edge
        // into round corners.
        if (core.empty() ||
            (glm::length(corner - core.back()) > kSamePoint && glm::length(corner - core[0]) > kSamePoint)) {
            core.push_back(corner);
        }
        loops[0].push_back({corner, kUp});
        loops[1].push_back({corner + Vec3{n.x, 0, n.y} * (2.2f * blur), kUp});
    }
    Surface surface(kShadowColor);
    surface.Fill(core, kUp);
    surface.Skin(loops);

    Model shadow;
    // Unlit clears the normals of a whole model, so the shadow is built apart from the shapes
    // already in this one.
    shadow.Append(surface, {0, kShadowLift, 0}, {}).Unlit();
    // Fades the rim to nothing. It relies on Skin adding the outer loop's points last, so Skin
    // must stay the final step on the surface.
    for (std::size_t i = 1; i <= loops[1].size(); ++i) shadow.vertices_[shadow.vertices_.size() - i].color.a = 0;
    return Add(shadow, at);
}

Model& Model::Add(const Model& other, Vec3 at, Vec3 turn, Vec3 scale) {
    // `other` must be a different model, because Append grows this one's lists while reading the
    // other's.
    return Append(other.vertices_, other.indices_, at, turn, scale);
}

Model& Model::Add(const Mesh& mesh, Vec3 at, Vec3 turn, Vec3 scale) {
    return Append(mesh.vertices(), mesh.indices(), at, turn, scale);
}

Model& Model::AddMirrored(const Model& half) {
    // The mirror plane is X = 0, so `half` should be modelled to one side of it.
    return Add(half).Add(half, {}, {}, {-1, 1, 1});
}

Model& Model::Sides(int sides) {
    sides_ = sides;
    return *this;
}

Model& Model::Unlit() {
    // A zero normal marks the vertex as unlit, and Append leaves such normals alone when the model
    // is added to another.
    for (Vertex& vertex : vertices_) vertex.normal = Vec3{0};
    return *this;
}

Model& Model::BindTo(int bone) {
    // The bone is stored in 8 bits, so it must be 0 to 255. To use several bones, bind each part
    // in its own model and then add them together, as Append keeps each vertex's bone.
    for (Vertex& vertex : vertices_) vertex.bone = static_cast<std::uint8_t>(bone);
    return *this;
}

MeshPtr Model::Build() const {
    return std::make_shared<Mesh>(vertices_, indices_);
}

int Model::SidesFor(float radius) const {
    // A count set by Sides wins at every size, and setting it to 0 brings back the choice by
    // radius.
    if (sides_ > 0) return sides_;
    if (radius < 0.05f) return 6;
    if (radius < 0.11f) return 8;
    if (radius < 0.2f) return 10;
    if (radius < 0.35f) return 12;
    return radius < 0.9f ? 16 : 24;
}

Model& Model::Append(const Surface& surface, Vec3 at, Vec3 turn, Vec3 scale) {
    return Append(surface.vertices(), surface.indices(), at, turn, scale);
}

Model& Model::Append(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Vec3 at, Vec3 turn,
                     Vec3 scale) {
    const Quat rotation = Euler(turn);
    // Taken before any vertex is added, to shift the new indices past those already here.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (Vertex vertex : vertices) {
        vertex.position = at + rotation * (vertex.position * scale);
        // Dividing by the scale keeps normals square to a stretched surface: at scale {2, 1, 1} a
        // slanted (0.71, 0.71, 0) becomes about (0.45, 0.89, 0). No part of the scale may be 0.
        if (vertex.normal != Vec3{0}) vertex.normal = rotation * glm::normalize(vertex.normal / scale);
        vertices_.push_back(vertex);
    }
    // At scale {-1, 1, 1} the triangle 0, 1, 2 is stored as 0, 2, 1.
    const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;  // A mirror image winds the other way.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        indices_.insert(indices_.end(),
                        {first + indices[i], first + indices[i + second], first + indices[i + 3 - second]});
    }
    return *this;
}

std::vector<Vec2> RoundRectOutline(Vec2 size, float radius) {
    std::vector<Vec2> outline;
    for (const Edge& edge : RoundRectEdges(size, radius)) {
        // Drops the points that coincide when the radius is 0 or takes up a whole side. The first
        // point is checked too, since the last arc can end on it.
        const bool repeats = !outline.empty() && (glm::length(edge.position - outline.back()) < kSamePoint ||
                                                  glm::length(edge.position - outline.front()) < kSamePoint);
        if (!repeats) outline.push_back(edge.position);
    }
    return outline;
}

std::vector<Vec2> CrossOutline(float size) {
    // Half the arm's width, which matches the 0.34 used in Cross.
    const float a = size * 0.17f;
    const float b = size / 2;
    return {{b, -a}, {b, a}, {a, a}, {a, b}, {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}, {-a, -b}, {a, -b}, {a, -a}};
}

std::vector<Vec2> StarOutline(float radius) {
    constexpr int kPoints = 10;
    std::vector<Vec2> outline;
    outline.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Starts a quarter turn round, so the first tip points along +Y. Odd points lie at half
        // the radius and form the notches.
        outline.push_back(OnCircle(kQuarterTurn + kFullTurn * static_cast<float>(i) / kPoints) * radius *
                          (i % 2 ? 0.5f : 1));
    }
    return outline;
}

std::vector<Vec2> HeartOutline(float size) {
    std::vector<Vec2> outline{{0, -0.46f},    {0.42f, -0.02f}, {0.5f, 0.18f}, {0.44f, 0.37f},
                              {0.27f, 0.46f}, {0.1f, 0.41f},   {0, 0.27f}};
    // The list holds the right half, from the bottom tip up to the notch. Going back from the last
    // point but one to the second mirrors five points and skips the two on the centre line, for
    // twelve in all.
    for (std::size_t i = outline.size() - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    for (Vec2& point : outline) point = point * size;
    return outline;
}

}  // namespace velmora::content
