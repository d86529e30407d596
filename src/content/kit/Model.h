#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace velmora::content {

class Surface;

// Turns for a part that is made upright or flat: they point its +Y side the named way.
inline constexpr Vec3 kToCamera{-90, 0, 0};
inline constexpr Vec3 kToForward{90, 0, 0};
inline constexpr Vec3 kToRight{0, 0, -90};
inline constexpr Vec3 kToLeft{0, 0, 90};

/// Composes one vertex-coloured mesh from smooth, rounded primitives:
///
///     Model().RoundBox({1, 0.8f, 0.6f}, 0.08f, kWhite, {0, 0.4f, 0}).Sphere(0.1f, kRed, {0, 0.9f, 0}).Build()
///
/// Each call takes the part's dimensions, its colour, where its centre goes and its turn in Euler degrees.
/// Round parts stand along Y, and take as few sides as their radius allows. A colour with alpha is glass.
class Model {
public:
    /// Sharp-edged, 12 triangles: for small or thin parts.
    Model& Box(Vec3 size, Color color, Vec3 at = {}, Vec3 turn = {});
    /// 44 triangles; 108 from a radius of 0.1.
    Model& RoundBox(Vec3 size, float radius, Color color, Vec3 at = {}, Vec3 turn = {});
    /// A box with only its upright edges rounded: table tops, trays, signs.
    Model& Slab(Vec3 size, float radius, Color color, Vec3 at = {}, Vec3 turn = {});

    Model& Cylinder(float radius, float height, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& RoundCylinder(float radius, float height, float bevel, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Cone(float bottomRadius, float topRadius, float height, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Sphere(float radius, Color color, Vec3 at = {});
    Model& Ellipsoid(Vec3 radii, Color color, Vec3 at = {}, Vec3 turn = {});
    /// The upper half of an ellipsoid, open below; `at` is the middle of its rim.
    Model& Dome(Vec3 radii, Color color, Vec3 at = {}, Vec3 turn = {});
    /// `length` is from tip to tip.
    Model& Capsule(float radius, float length, Color color, Vec3 at = {}, Vec3 turn = {});
    /// Lies flat.
    Model& Torus(float radius, float thickness, Color color, Vec3 at = {}, Vec3 turn = {});
    /// Spins {radius, height} points, listed from the bottom up, about Y. Bends over 50 degrees stay sharp.
    Model& Lathe(const std::vector<Vec2>& profile, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Rod(Vec3 from, Vec3 to, float radius, Color color);
    Model& Tube(const std::vector<Vec3>& points, float radius, Color color);
    /// An outline drawn in X and Y (it may be concave), given a depth along Z.
    Model& Extrude(const std::vector<Vec2>& outline, float depth, Color color, Vec3 at = {}, Vec3 turn = {});

    // Flat, one-sided parts. They face up, with their second size along Z; `kToCamera` stands them on a wall.
    Model& Rect(Vec2 size, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& RoundRect(Vec2 size, float radius, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Disc(float radius, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Ring(float innerRadius, float outerRadius, Color color, Vec3 at = {}, Vec3 turn = {});
    Model& Polygon(const std::vector<Vec2>& outline, Color color, Vec3 at = {}, Vec3 turn = {});
    /// The medical cross.
    Model& Cross(float size, Color color, Vec3 at = {}, Vec3 turn = {});
    /// The soft shadow of a footprint that stands on the floor at `at`.
    Model& Shadow(Vec2 footprint, Vec3 at = {});
    Model& RoundShadow(float radius, Vec3 at = {});

    Model& Add(const Model& other, Vec3 at = {}, Vec3 turn = {}, Vec3 scale = {1, 1, 1});
    Model& Add(const Mesh& mesh, Vec3 at = {}, Vec3 turn = {}, Vec3 scale = {1, 1, 1});
    /// Adds `half` and its mirror image across X = 0.
    Model& AddMirrored(const Model& half);
    /// Gives the following round parts this many sides; 0 goes back to choosing by radius.
    Model& Sides(int sides);
    /// Makes everything added so far keep its exact colour, whatever the light: screens and lamps.
    Model& Unlit();
    /// Binds everything added so far to one bone of a skinned renderer.
    Model& BindTo(int bone);

    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    MeshPtr Build() const;

private:
    int SidesFor(float radius) const;
    Model& SoftShadow(Vec2 footprint, float cornerRadius, Vec3 at);
    Model& Append(const Surface& surface, Vec3 at, Vec3 turn, Vec3 scale = {1, 1, 1});
    Model& Append(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Vec3 at, Vec3 turn,
                  Vec3 scale = {1, 1, 1});

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int sides_ = 0;
};

// Outlines for Extrude and Polygon, about the origin.
std::vector<Vec2> RoundRectOutline(Vec2 size, float radius);
std::vector<Vec2> CrossOutline(float size);
std::vector<Vec2> StarOutline(float radius);
std::vector<Vec2> HeartOutline(float size);

}  // namespace velmora::content
