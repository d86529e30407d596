#pragma once

#include <optional>

#include "content/floor/Fixture.h"
#include "content/props/Prop.h"

namespace velmora::content {

/// Something that only stands where it is put, once it has been bought or found: its body is the model.
Fixture Furniture(MeshPtr model, Vec2 footprint, std::optional<Sale> sale = std::nullopt);

/// A prop that is found or bought: its pad lies in front of it, and its ground covers both.
Fixture Furnishing(const Prop& prop, Color color);

}  // namespace velmora::content
