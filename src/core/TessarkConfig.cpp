/*
 * Finds a text tunable by comparing its name with the fields, leaving numbers out at compile time,
 * and passes on the configuration that the publisher holds.
 */
#include "core/TessarkConfig.h"

#include <type_traits>

#include "services/publisher/Orvelin.h"

namespace velmora {

std::string TessarkConfig::Document(std::string_view name) const {
    std::string document;
    ForEachField([&](std::string_view field, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            if (field == name) document = value;
        }
    });
    return document;
}

const TessarkConfig& Tunables() {
    return Orvelin::remoteConfig();
}

}  // namespace velmora
