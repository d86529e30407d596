/*
 * Gives compile-time names to the tag texts that trigger code compares with a collider's tag, so
 * that callers share one spelling; the text must match the tag set on the object.
 */
#pragma once

#include <string_view>

/// The tags by which characters recognise the trigger volumes they walk into.
namespace velmora::tags {

// The elevator's trigger also wants a PlayerController among the object's parents, not this tag
// alone.
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kRug = "Rug";

inline constexpr std::string_view kMedicinePickUp = "MedicinePickUp";
inline constexpr std::string_view kMedicinePickUpFromTable = "MedicinePickUpFromTable";
inline constexpr std::string_view kMedicineDropIntoTable = "MedicineDropIntoTable";
inline constexpr std::string_view kIngridiantGive = "IngridiantGive";
inline constexpr std::string_view kTrash = "Trash";
inline constexpr std::string_view kPatientTreatment = "PatientTreatment";

inline constexpr std::string_view kReceptionDesk = "ReceptionDesk";
inline constexpr std::string_view kDiagnoze = "Diagnoze";

inline constexpr std::string_view kEnterLabRoom = "EnterLabRoom";
inline constexpr std::string_view kLabDoor = "LabDoor";
inline constexpr std::string_view kEnterRoom = "EnterRoom";

}  // namespace velmora::tags
