#pragma once

namespace velmora {

/// The currency that an icon or a coin carries.
enum class ParticleType { CASH, GEMS, TICKETS };

}  // namespace velmora
