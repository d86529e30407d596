/*
 * Demangles a type's name through the C++ ABI and cuts out the project's namespaces, falling back
 * on the raw name when demangling fails.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace velmora {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"velmora::", "content::", "(anonymous namespace)::"}) {
        // Searches again after each cut, since template arguments can repeat a scope.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace velmora
