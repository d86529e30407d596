#pragma once

namespace velmora {

enum class SkinType { White, Asian, Black };

}  // namespace velmora
