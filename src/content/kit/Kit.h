#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "content/kit/Model.h"
#include "content/kit/Palette.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The mesh of `make(args...)`, built once for each set of arguments: `Cached(ChairModel, kTeal)`.
template <class... Params>
MeshPtr Cached(Model (*make)(Params...), std::type_identity_t<Params>... args) {
    static_assert((std::is_trivially_copyable_v<std::remove_cvref_t<Params>> && ...));
    static std::map<std::string, MeshPtr> meshes;
    std::string key(reinterpret_cast<const char*>(&make), sizeof make);
    (key.append(reinterpret_cast<const char*>(&args), sizeof args), ...);
    MeshPtr& mesh = meshes[key];
    if (!mesh) mesh = make(args...).Build();
    return mesh;
}

/// Adds a child that shows `mesh`: `AddModel(root, "Chair", Cached(ChairModel, kTeal), {1, 0, 0}, {0, 90, 0})`.
GameObject& AddModel(GameObject& parent, std::string name, MeshPtr mesh, Vec3 at = {}, Vec3 turn = {});

}  // namespace velmora::content
