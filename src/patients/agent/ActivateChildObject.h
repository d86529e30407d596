#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"
#include "patients/agent/SkinType.h"
#include "production/items/MedicineType.h"

namespace velmora {

class MeshRenderer;

/// The newborn in a mother's arms.
class ActivateChildObject : public Component {
public:
    struct ChildObject {
        SkinType m_SkinType{};
        /// The blanket it is swaddled in.
        MedicineType m_MedicineType{};
        MeshPtr m_Mesh;
    };

    Required<MeshRenderer> m_ChildMeshRender;
    std::vector<ChildObject> m_ChildObjects;

    /// Shows nothing when no record matches.
    void ActivateBornChildObject(MedicineType blanket, SkinType skin);
    void DisableBornChildObject();
};

}  // namespace velmora
