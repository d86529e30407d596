/*
 * Both overloads draw with the Photographer that PerRun supplies; they differ only in what it
 * frames.
 */
#include "support/Snapshot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {

void Snapshot(const std::filesystem::path& file) {
    PerRun<desktop::Photographer>().WholeScreen().SavePng(file);
}

void Snapshot(const std::filesystem::path& file, const GameObject& subject, const desktop::Framing& framing) {
    // Every position counts as in view, as there may be no camera to decide. Posing comes before
    // the bounds are measured, so the frame fits the pose drawn.
    Animator::PoseForDrawing([](const Vec3&) { return true; });
    PerRun<desktop::Photographer>().Framed(VisibleBounds(subject), framing).SavePng(file);
}

}  // namespace velmora
