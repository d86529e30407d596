/*
 * Hangs a mesh on a new child object, placed and turned relative to its parent; `turn` goes
 * through Euler to become a rotation.
 */
#include "content/kit/Kit.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora::content {

GameObject& AddModel(GameObject& parent, std::string name, MeshPtr mesh, Vec3 at, Vec3 turn) {
    GameObject& object = parent.AddChild(std::move(name), at);
    object.SetLocalRotation(Euler(turn));
    object.AddComponent<MeshRenderer>(std::move(mesh));
    return object;
}

}  // namespace velmora::content
