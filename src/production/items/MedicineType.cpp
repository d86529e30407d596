/*
 * Expands the kind list into a table of identifiers indexed by enumerator value, so NameOf() is a
 * plain array read without a range check.
 */
#include "production/items/MedicineType.h"

#include <iterator>

namespace velmora {
namespace {

#define VELMORA_NAME(name) #name,
constexpr std::string_view kNames[] = {VELMORA_MEDICINE_TYPES(VELMORA_NAME)};
#undef VELMORA_NAME

static_assert(std::size(kNames) == kMedicineTypeCount);

}  // namespace

std::string_view NameOf(MedicineType kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace velmora
