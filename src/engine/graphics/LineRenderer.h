#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Mesh.h"

namespace velmora {

/// Draws a line through points in the world: as an unlit ribbon, or as a row of markers that march along it.
class LineRenderer : public Component {
public:
    struct Mark {
        Vec3 position;
        Vec3 direction;
        float scale;
    };

    /// World positions; fewer than two draw nothing.
    std::vector<Vec3> points;
    Color color;
    float width = 0.1f;

    /// When given, copies of it replace the ribbon, each with its +Z towards the line's end.
    MeshPtr marker;
    float markerSpacing = 0.6f;
    /// Metres a second.
    float markerSpeed = 1;

    /// Measured back from the end, so that the markers keep their places while the line's start moves.
    std::vector<Mark> Marks() const;

protected:
    void OnEnable() override;
};

/// A line through where its object has been in the last `time` seconds.
class TrailRenderer : public LineRenderer {
public:
    float time = 1;
    bool emitting = true;
    /// How far the object moves before the trail gets another corner.
    float minDistance = 0.02f;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    std::vector<double> laidAt_;
};

}  // namespace velmora
