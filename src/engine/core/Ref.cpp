/*
 * Reports a followed empty reference as a std::logic_error naming the pointer type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace velmora {

void ThrowMissingReference(const std::type_info& pointerType) {
    throw std::logic_error("Followed an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace velmora
