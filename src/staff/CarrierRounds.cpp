/*
 * Works out what a prescription still lacks, finds the spot a carrier should serve, and keeps the
 * claim on it. Build() fills the list that both searches walk in order, and Claim() sets a flag
 * that makes UnclaimedSpotNeeding() pass a spot by. NoteTake() and Decide() belong together: the
 * first stores figures at the take that the second judges by afterwards. Prescriptions are looked
 * up through their spot on every call, and claimedRecept_ is kept just for comparison.
 */
#include "staff/CarrierRounds.h"

#include <algorithm>

#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/items/Medicine.h"

namespace velmora {

int CarrierRounds::OpenNeed(const MedicineRequirement& line) {
    // An item that was fetched and then handed over can stand in both counts, so the larger one is
    // used: needed 3, given 1, fetched 2 leaves 1.
    return line.m_MedicineNeeded - std::max(line.m_MedicineGive, line.m_MedicineAiTake);
}

int CarrierRounds::Unserved(const MedicineRequirement& line) {
    // Stricter than OpenNeed(): the same 3, 1 and 2 leave 0. The result can fall below zero, so
    // callers test for more than 0.
    return line.m_MedicineNeeded - line.m_MedicineGive - line.m_MedicineAiTake;
}

bool CarrierRounds::AnyOpen(const PacientTreatmentRecept* recept) {
    return recept &&
           std::ranges::any_of(recept->m_Medicine, [](const MedicineRequirement& line) { return OpenNeed(line) > 0; });
}

void CarrierRounds::Build(const std::vector<Ref<NurseTreatment>>& markers) {
    for (const Ref<NurseTreatment>& marker : markers) {
        if (!marker) continue;
        if (IPatientTreatment* spot = marker->ReturnPatientTreatment()) {
            // Spots are appended, so a second call would list them twice. A spot that is no
            // Component gets an empty owner, and get() then yields null.
            spots_.push_back({Ref<Component>(dynamic_cast<Component*>(spot)), spot});
        }
    }
}

CarrierRounds::SpotLink CarrierRounds::SpotLacking(MedicineType type) const {
    for (const SpotLink& link : spots_) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate()) continue;
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        const bool lacks = std::ranges::any_of(recept->m_Medicine, [type](const MedicineRequirement& line) {
            return line.m_MedicineType == type && Unserved(line) > 0;
        });
        if (lacks) return link;
    }
    return {};
}

CarrierRounds::SpotLink CarrierRounds::UnclaimedSpotNeeding(const std::vector<Ref<Medicine>>& items) const {
    for (const SpotLink& link : spots_) {
        IPatientTreatment* spot = link.get();
        if (!spot || !spot->IsObjectActivate() || spot->IsNurseComing()) continue;
        const PacientTreatmentRecept* recept = spot->ReturnPacientRecept();
        if (!recept) continue;
        const bool fits = std::ranges::any_of(recept->m_Medicine, [&](const MedicineRequirement& line) {
            return OpenNeed(line) > 0 && std::ranges::any_of(items, [&](const Ref<Medicine>& item) {
                       return item && item->m_MedicineType == line.m_MedicineType;
                   });
        });
        if (fits) return link;
    }
    return {};
}

void CarrierRounds::Claim(const SpotLink& spot) {
    // The link must hold a spot, as get() is not checked here. With a null prescription, claimed()
    // would report no claim.
    spot.get()->NurseComing(true);
    claimed_ = spot;
    claimedRecept_ = spot.get()->ReturnPacientRecept();
}

void CarrierRounds::ReleaseClaim() {
    IPatientTreatment* spot = claimed();
    // The prescription identifies the claim: if the spot now shows a different one, the flag may
    // stand for another carrier and stays set.
    if (spot && spot->IsNurseComing() && spot->ReturnPacientRecept() == claimedRecept_) spot->NurseComing(false);
    claimed_ = {};
    claimedRecept_ = nullptr;
}

IPatientTreatment* CarrierRounds::claimed() const {
    return claimedRecept_ ? claimed_.get() : nullptr;
}

void CarrierRounds::Redirect(const SpotLink& spot) {
    if (!(spot == claimed_)) ReleaseClaim();
    remembered_ = spot;
}

PacientTreatmentRecept* CarrierRounds::Recept() const {
    IPatientTreatment* spot = remembered();
    return spot ? spot->ReturnPacientRecept() : nullptr;
}

MedicineRequirement* CarrierRounds::Line() const {
    PacientTreatmentRecept* recept = Recept();
    // The index is checked on each call, because the prescription may have changed since
    // FetchFor(); -1 stands for no line.
    if (!recept || line_ < 0 || line_ >= static_cast<int>(recept->m_Medicine.size())) return nullptr;
    return &recept->m_Medicine[static_cast<std::size_t>(line_)];
}

void CarrierRounds::NoteTake(MedicineRequirement& line) {
    neededAtTake_ = line.m_MedicineNeeded;
    givenAtTake_ = line.m_MedicineGive;
    ++line.m_MedicineAiTake;
}

CarrierRounds::AfterTake CarrierRounds::Decide(bool freeSlot) const {
    const MedicineRequirement* line = Line();
    const PacientTreatmentRecept* recept = Recept();
    if (!line || !recept) return AfterTake::ChooseNext;
    // Needed and given are as noted at the take, while the fetched count is live: 3 needed, 0
    // given and 1 fetched leaves 2, so another is taken if a slot is free.
    const bool stillOpen = neededAtTake_ - std::max(givenAtTake_, line->m_MedicineAiTake) > 0;
    if (stillOpen && freeSlot) return AfterTake::TakeMore;
    const auto& lines = recept->m_Medicine;
    const bool allTaken = std::ranges::all_of(
        lines, [](const MedicineRequirement& each) { return each.m_MedicineAiTake >= each.m_MedicineNeeded; });
    const bool allGiven = std::ranges::all_of(
        lines, [](const MedicineRequirement& each) { return each.m_MedicineGive >= each.m_MedicineNeeded; });
    // With a slot free, a second line with 1 needed, 0 fetched and 0 given fails both tests, so
    // the next line is chosen.
    return !freeSlot || allTaken || allGiven ? AfterTake::HandOver : AfterTake::ChooseNext;
}

}  // namespace velmora
