#pragma once

#include <optional>

#include "content/floor/Fixture.h"

namespace velmora::content {

/// Something that only stands where it is put, once it has been bought or found: its body is the model.
Fixture Furniture(MeshPtr model, Vec2 footprint, std::optional<Sale> sale = std::nullopt);

}  // namespace velmora::content
