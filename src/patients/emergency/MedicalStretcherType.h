#pragma once

namespace velmora {

/// A first-aid area takes stretchers of one kind.
enum class MedicalStretcherType { Orange, Purple, ChildBirth };

}  // namespace velmora
