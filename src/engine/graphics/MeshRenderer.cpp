/*
 * Keeps deformation weights and works out the world boxes of what renderers show, from one
 * renderer up to a whole branch of objects.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace velmora {

void MeshRenderer::SetDeformationWeight(std::size_t index, float weight) {
    // New places start at 0: setting index 2 first makes three weights. From then on isRigid is
    // false, even if the weight is 0.
    if (index >= weights_.size()) weights_.resize(index + 1);
    weights_[index] = weight;
}

Box3 MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    if (bones.empty()) return mesh->bounds().Transformed(transform().worldPose().matrix());
    Box3 bounds;
    for (const auto& bone : bones) {
        // The whole mesh's box is placed at every bone, whichever vertices that bone carries, so
        // the result may be roomier than the shown shape.
        if (bone) bounds.Include(mesh->bounds().Transformed(bone->worldPose().matrix()));
    }
    return bounds;
}

void MeshRenderer::OnEnable() {
    PerRun<Registry<MeshRenderer>>().Add(*this);
}

Box3 VisibleBounds(const GameObject& object) {
    Box3 bounds;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->activeAndEnabled()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace velmora
