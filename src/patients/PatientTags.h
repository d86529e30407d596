#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace velmora {

namespace tags {

inline constexpr std::string_view kBedCleaning = "BedCleaning";
inline constexpr std::string_view kEmptyBed = "EmptyBed";
inline constexpr std::string_view kTakeStretcher = "TakeStretcher";
inline constexpr std::string_view kDiagnozeArea = "DiagnozeArea";
inline constexpr std::string_view kToilet = "Toilet";

}  // namespace tags

/// The T on a volume's own object if the volume has that tag; otherwise none.
template <class T>
T* Tagged(const Collider& volume, std::string_view tag) {
    return volume.HasTag(tag) ? volume.GetComponent<T>() : nullptr;
}

}  // namespace velmora
