#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "production/items/MedicineType.h"

namespace velmora {

class IPatientTreatment;
class Medicine;
class NurseTreatment;
struct MedicineRequirement;
struct PacientTreatmentRecept;

/// What a worker who carries items to treatment spots keeps track of: the spots it serves, the one it remembers
/// and the line it fetches for, and its claim, of which it holds at most one and releases only its own.
class CarrierRounds {
public:
    /// A spot, and the component that keeps it alive.
    struct SpotLink {
        Ref<Component> owner;
        IPatientTreatment* spot = nullptr;

        IPatientTreatment* get() const { return owner ? spot : nullptr; }
        bool operator==(const SpotLink& other) const { return get() == other.get(); }
    };
    /// What follows a take that has ended.
    enum class AfterTake { TakeMore, HandOver, ChooseNext };

    /// Needed less the larger of what was handed over and what carriers have fetched.
    static int OpenNeed(const MedicineRequirement& line);
    /// Needed less both.
    static int Unserved(const MedicineRequirement& line);
    static bool AnyOpen(const PacientTreatmentRecept* recept);

    /// The spots of the markers, in their order.
    void Build(const std::vector<Ref<NurseTreatment>>& markers);
    const std::vector<SpotLink>& spots() const { return spots_; }

    /// The first active spot with a line of the kind that nobody has handed over or fetched in full.
    SpotLink SpotLacking(MedicineType type) const;
    /// The first active spot that no carrier is coming to, with an open line of one of the kinds.
    SpotLink UnclaimedSpotNeeding(const std::vector<Ref<Medicine>>& items) const;

    void Claim(const SpotLink& spot);
    /// Gives up this carrier's own claim; a claim the spot has since handed to someone else is left alone.
    void ReleaseClaim();
    IPatientTreatment* claimed() const;
    /// Serves another spot without a claim; the carrier's own claim is given up.
    void Redirect(const SpotLink& spot);

    IPatientTreatment* remembered() const { return remembered_.get(); }
    void Remember(const SpotLink& spot) { remembered_ = spot; }
    /// The remembered spot's prescription, while it has one.
    PacientTreatmentRecept* Recept() const;
    /// The line being fetched, by its place in the remembered spot's prescription.
    MedicineRequirement* Line() const;
    void FetchFor(int line) { line_ = line; }
    void ForgetLine() { line_ = -1; }
    /// Counts an item taken for the line, noting the line as it stood.
    void NoteTake(MedicineRequirement& line);
    /// Whether to take another for the line, hand over, or choose the next line, once a take has ended.
    AfterTake Decide(bool freeSlot) const;

private:
    std::vector<SpotLink> spots_;
    SpotLink remembered_;
    SpotLink claimed_;
    const PacientTreatmentRecept* claimedRecept_ = nullptr;
    int line_ = -1;
    int neededAtTake_ = 0;
    int givenAtTake_ = 0;
};

}  // namespace velmora
