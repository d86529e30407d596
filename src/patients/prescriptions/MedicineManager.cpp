/*
 * Chooses diseases for new patients from lists that grow as medicines are unlocked through events.
 * A newly introduced medicine takes precedence: its index in GameManager is pending until a
 * patient receives it, and is then reset. Office, ambulance and room patients each have their own
 * way of choosing, and the latter two fall back on a fixed entry when nothing suits.
 */
#include "patients/prescriptions/MedicineManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/progression/AddToListMedicine.h"
#include "engine/Gameplay.h"

namespace velmora {
namespace {

/// Beyond this many purchases the office sees mostly syrup cases, whatever the simple list holds.
constexpr int kSyrupWaveAfter = 17;
constexpr float kSyrupShare = 0.9f;

bool Lists(const std::vector<MedicineType>& list, MedicineType type) {
    return std::ranges::find(list, type) != list.end();
}

// Ties an introduction to the stretcher colour that may present it. On another stretcher the
// answer is false, and the introduction stays pending for a later patient.
bool ShowsNewMedicine(MedicalStretcherType stretcher, MedicineType introduced) {
    using enum MedicineType;
    if (stretcher == MedicalStretcherType::Orange) return introduced == SpecBandage;
    return stretcher == MedicalStretcherType::Purple && (introduced == SpecialSyrup || introduced == ElectricShock);
}

}  // namespace

void MedicineManager::OnEnable() {
    Listen(AddToListMedicine::m_AddToListMedicinePickUp, &MedicineManager::AddTolist);
    Listen(AddToListMedicine::m_AddToListDiagnozeAreaMedicinePickUp, &MedicineManager::AddToDiagnozelist);
    Listen(AddToListMedicine::m_AddSimpleDeseaseToList, &MedicineManager::AddSimpleDeseaseToList);
}

bool MedicineManager::IsMedicine(MedicineType type) const {
    return Lists(m_MedicinePickUpPosition, type);
}

bool MedicineManager::TakeIntroduced(MedicineType type) {
    // A reference, so the assignment below resets the value in GameManager itself.
    int& introduced = GameManager::Instance()->m_IntriduceMedicineIndex;
    if (introduced != static_cast<int>(type)) return false;
    introduced = GameManager::kNoIntroduction;
    return true;
}

MedicineType MedicineManager::ReturnSimpleDeasease() const {
    // At exactly 17 purchases the simple list is still drawn from; from 18 on it is not read at
    // all.
    if (GameManager::Instance()->m_HowMuchObjectUnlocked <= kSyrupWaveAfter) return Random::Pick(m_SimpleDiseasies);
    // Draws up to 0.9 give syrup and the rest pills, about nine to one.
    return Random::Value() <= kSyrupShare ? MedicineType::Syrup : MedicineType::Pill;
}

MedicineType MedicineManager::ReturnRandomDiagnozeAreaDesease(const std::vector<MedicineType>& types,
                                                              MedicalStretcherType stretcher) const {
    // A reference again: though this method is const, it uses up the shared introduction. The
    // introduced medicine is returned without a look at `types`.
    int& index = GameManager::Instance()->m_IntruduceEmergencyMedicineIndex;
    if (const auto introduced = static_cast<MedicineType>(index); ShowsNewMedicine(stretcher, introduced)) {
        index = GameManager::kNoIntroduction;
        return introduced;
    }
    // After a restart an ambulance may be quicker than the replay that refills the list.
    if (m_EmergencyDiseasies.empty()) return types.at(0);

    // Each draws a place in the line; among equals the earlier medicine goes first.
    const int count = static_cast<int>(m_EmergencyDiseasies.size());
    // Stays the answer if no unlocked disease is in `types`, so the result may lie outside that
    // list.
    MedicineType first = m_EmergencyDiseasies.front();
    int firstPlace = count;
    for (const MedicineType disease : m_EmergencyDiseasies) {
        const int place = Random::Range(0, count);
        // If three listed diseases draw 2, 0 and 0, the second displaces the first, and the third,
        // being only equal, does not displace the second.
        if (place >= firstPlace || !Lists(types, disease)) continue;
        first = disease;
        firstPlace = place;
    }
    return first;
}

PatientType MedicineManager::ReturnDeseasesType(const std::vector<PatientType>& diseases) {
    // Shuffles a copy, so that the fallback below is still the room's own first disease.
    std::vector<PatientType> shuffled = diseases;
    Random::Shuffle(shuffled);
    for (const PatientType& disease : shuffled) {
        // The check can use up the introduction, so the disease that passes has to be returned at
        // once; testing further ones would lose it.
        if (MayPrescribe(disease.m_MedicineType)) return disease;
    }
    // This one has not passed the check and may not be unlocked yet. An empty list throws here.
    return diseases.at(0);
}

}  // namespace velmora
