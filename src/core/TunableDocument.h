#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

/// Readers of the text tunables: JSON whose member names may be bare integers, and whose numbers may be quoted.
/// Each answers none for a document that is not wholly of its form; the caller says so and keeps its default.
namespace velmora::TunableDocument {

/// "{101:60,102:80}"
std::optional<std::map<int, int>> IntTable(std::string_view text);
/// "[2000,3000,5000]"
std::optional<std::vector<int>> IntList(std::string_view text);
/// "{0:[0.5,1,2],25:[1,2,3]}"
std::optional<std::map<int, std::vector<float>>> ListTable(std::string_view text);

}  // namespace velmora::TunableDocument
