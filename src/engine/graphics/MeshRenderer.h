#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace velmora {

/// Shows a mesh at its object's pose while enabled. Only triangles cost: the number of renderers hardly matters.
class MeshRenderer : public Component {
public:
    static constexpr float kFullWeight = 100;

    explicit MeshRenderer(MeshPtr mesh = nullptr) : mesh(std::move(mesh)) {}

    /// May be swapped at any time; none shows nothing.
    MeshPtr mesh;
    /// When given, each vertex follows the bone that it names, in place of this object.
    std::vector<Ref<Transform>> bones;
    /// Into the shadow map of the higher quality levels. Floors and lawns have no need to.
    bool castsShadow = true;

    Material& material() { return material_; }
    const Material& material() const { return material_; }

    /// 0 to kFullWeight. A weight for a deformation that the mesh lacks is kept, and shows nothing.
    float deformationWeight(std::size_t index) const { return index < weights_.size() ? weights_[index] : 0; }
    void SetDeformationWeight(std::size_t index, float weight);

    /// The object's pose alone says where every vertex is.
    bool isRigid() const { return bones.empty() && weights_.empty(); }
    Box3 WorldBounds() const;

private:
    void OnEnable() override;

    Material material_;
    std::vector<float> weights_;
};

/// The box around every mesh shown on the object and below it.
Box3 VisibleBounds(const GameObject& object);

}  // namespace velmora
