#pragma once

#include "content/characters/Look.h"
#include "content/kit/Model.h"

namespace velmora::content {

/// A head with its face, hair, hat and ailments, about its own centre and facing +Z.
Model HeadModel(const Look& look);
Model SkullModel();

inline constexpr Vec3 kHeadRadii{0.335f, 0.3f, 0.305f};

}  // namespace velmora::content
