/*
 * Turns a label kind into its name through a table built from the same list as the enum.
 */
#include "presentation/labels/LabelEnum.h"

#include <array>

namespace velmora {

std::string_view NameOf(LabelEnum kind) {
#define VELMORA_NAME(name) #name,
    static constexpr std::array<std::string_view, kLabelKindCount> kNames{VELMORA_LABEL_KINDS(VELMORA_NAME)};
#undef VELMORA_NAME
    // The value is the index; one outside the list makes at() throw.
    return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace velmora
