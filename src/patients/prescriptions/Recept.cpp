/*
 * Picks prescriptions from a station's table by asking MedicineManager which medicines may be used
 * now. The results refer to entries inside the table, so they hold only while the table is left
 * unchanged; a caller that wants to alter one needs its own copy.
 */
#include "patients/prescriptions/Recept.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "patients/prescriptions/MedicineManager.h"

namespace velmora {
namespace {

// Lines that need nothing pass untested, and so does an entry without lines. The check stops at
// the first line that fails, so a test with side effects is not run on the lines after it.
template <class Test>
bool EveryLine(const PacientTreatmentRecept& recept, Test test) {
    return std::ranges::all_of(recept.m_Medicine, [&](const MedicineRequirement& line) {
        return line.m_MedicineNeeded <= 0 || test(line.m_MedicineType);
    });
}

}  // namespace

const PacientTreatmentRecept& Recept::ReturnRecept(DeseasesType severity) const {
    MedicineManager& medicines = *MedicineManager::Instance();
    // Checking uses up an introduced medicine, so the weighted pick's second pass may refuse what its first took.
    const auto usable = [&](const PacientTreatmentRecept* entry) {
        // Severity is compared first, so entries of the other severity never reach MayPrescribe
        // and use nothing up.
        return entry->m_DeseasesType == severity &&
               EveryLine(*entry, [&](MedicineType type) { return medicines.MayPrescribe(type); });
    };

    std::vector<const PacientTreatmentRecept*> shuffled;
    for (const PacientTreatmentRecept& entry : m_PacientTreatmentRecept) shuffled.push_back(&entry);
    Random::Shuffle(shuffled);

    int draw = 0;
    if (m_UseWeights) {
        int total = 0;
        for (const auto* entry : shuffled) total += usable(entry) ? entry->m_ReceptWieght : 0;
        draw = Random::Range(0, total);
    }
    // With weights 1 and 3 the total is 4: a draw of 0 takes the first entry, while a draw of 1
    // fails 1 < 1, drops to 0 and takes the second. Without weights, the first usable entry of the
    // shuffle wins.
    for (const auto* entry : shuffled) {
        if (!usable(entry)) continue;
        if (!m_UseWeights || draw < entry->m_ReceptWieght) return *entry;
        draw -= entry->m_ReceptWieght;
    }
    // The fallback is returned whatever its severity; an empty table makes at() throw.
    return m_PacientTreatmentRecept.at(0);
}

const PacientTreatmentRecept* Recept::ReturnChildRecept(const std::function<bool(MedicineType)>& isBlanketUsed) const {
    MedicineManager& medicines = *MedicineManager::Instance();
    const auto available = [&](MedicineType type) {
        // An introduced medicine is accepted even while its blanket is in use, because
        // TakeIntroduced is asked first.
        return medicines.TakeIntroduced(type) || (!isBlanketUsed(type) && medicines.IsMedicine(type));
    };
    for (const PacientTreatmentRecept& entry : m_PacientTreatmentRecept) {
        if (EveryLine(entry, available)) return &entry;
    }
    return nullptr;
}

const PacientTreatmentRecept* Recept::ReturnWomenRecept(MedicineType blanket) const {
    for (const PacientTreatmentRecept& entry : m_PacientTreatmentRecept) {
        // Only the first line is compared, so the swaddled baby has to stand there: BlanketB finds
        // the entry that starts with BlanketChildB. An entry without lines makes at() throw.
        if (entry.m_Medicine.at(0).m_MedicineType == ReturnChildMedicineType(blanket)) return &entry;
    }
    return nullptr;
}

MedicineType Recept::ReturnChildMedicineType(MedicineType blanket) {
    using enum MedicineType;
    switch (blanket) {
        case Blanket:
            return BlanketChild;
        case BlanketB:
            return BlanketChildB;
        case BlanketC:
            return BlanketChildC;
        case BlanketD:
            return BlanketChildD;
        default:
            return blanket;
    }
}

}  // namespace velmora
