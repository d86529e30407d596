#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"
#include "production/props/ChangeClothesRoom.h"

namespace velmora {

class MeshRenderer;
class ParticleSystem;

/// Lets a character open the doors it comes to and, given a body and clothes, dress for the room it is in.
class EnterRoom : public Component {
public:
    Ref<MeshRenderer> m_SkinnedMeshRenderer;
    MeshPtr m_Default;
    std::map<ClotheTag, MeshPtr> m_Clothes;
    Ref<ParticleSystem> m_ChangeClothesParticalSystem;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Wear(const MeshPtr& clothes);

    /// The room whose clothes are being worn.
    Ref<ChangeClothesRoom> dressedFor_;
};

}  // namespace velmora
