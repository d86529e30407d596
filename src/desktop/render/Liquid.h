#pragma once

#include "engine/graphics/Mesh.h"

namespace velmora {
class MeshRenderer;
}

namespace velmora::desktop {

/// The world-space shape of a liquid: its mesh cut off at the fill height and closed by a surface that stays level
/// however the vessel is turned.
Mesh LiquidShape(const MeshRenderer& renderer);

}  // namespace velmora::desktop
