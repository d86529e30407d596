/*
 * Builds the scenes for staff tests in code: beds that log what they are given, stocked shelves,
 * pick-up points, dirty beds, toilets and workers. Shelves, pick-up points and toilets are
 * switched off while their components are added and wired, and on again at the end, so they go
 * active only with their fields set. Workers are handed back still switched off, for the test to
 * hire or start. A nurse is tied at creation to the beds and shelves she serves, so those must be
 * built first. Bedside and Dispenser replace the real patient and the real source of items with
 * plain counters that a test can read.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/upgrades/UpgradeController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/PatientTags.h"
#include "patients/amenities/Toilet.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/CleaningSpotManager.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/MedicineStackHolder.h"
#include "staff/AiNurseWorkerController.h"
#include "staff/cleaning/AiCleanerController.h"

namespace velmora::ward {

// One simulated frame in seconds; 60 such steps play about one second.
inline constexpr double kFrame = 1.0 / 60;

/// A treatment spot as a carrier sees it: a patient with a prescription that counts what it is handed.
class Bedside : public Component, public IPatientTreatment {
public:
    // Null means that nobody is in the bed: IsObjectActivate reads this, and ReturnPacientRecept
    // passes the null on.
    std::unique_ptr<PacientTreatmentRecept> recept;
    // The claim a carrier makes through NurseComing. Admit clears it, Discharge leaves it as it
    // is.
    bool coming = false;
    Ref<Transform> point;
    // Kinds in the order they were handed over. It is not emptied by Admit or Discharge, so it
    // runs on over several patients.
    std::vector<MedicineType> received;

    /// A new patient: a prescription of its own, and no claim.
    void Admit(std::vector<MedicineRequirement> lines) {
        // Replaces the whole prescription, so a pointer got earlier from ReturnPacientRecept is no
        // longer valid.
        recept = std::make_unique<PacientTreatmentRecept>(PacientTreatmentRecept{.m_Medicine = std::move(lines)});
        coming = false;
    }
    void Discharge() { recept.reset(); }
    // Needs an admitted patient. A kind that is not prescribed gives -1, which a test can tell
    // from 0, prescribed but not given yet. When two lines share a kind, only the first is read.
    int Given(MedicineType type) const {
        for (const MedicineRequirement& line : recept->m_Medicine) {
            if (line.m_MedicineType == type) return line.m_MedicineGive;
        }
        return -1;
    }

    PatientTreatmentType ReturnTreatmentType() const override { return PatientTreatmentType::Chair; }
    // Logs and hides the item but does not count it: the prescription changes only through
    // IncreaseMedineGivedCount. A test can thus compare `received` with Given and see whether the
    // carrier did both.
    Tween GiveMedicineToPacient(Medicine& medicine) override {
        received.push_back(medicine.m_MedicineType);
        medicine.gameObject().SetActive(false);
        return {};
    }
    void DiActivateRugPlane() override {}
    void ActivateRugPlane() override {}
    // Fills the first line of the kind that still lacks something. With two lines of one kind
    // needing 1 each, the second call goes to the second line; a third changes nothing, so no
    // count passes its need.
    void IncreaseMedineGivedCount(MedicineType type) override {
        for (MedicineRequirement& line : recept->m_Medicine) {
            if (line.m_MedicineType == type && line.m_MedicineGive < line.m_MedicineNeeded) {
                ++line.m_MedicineGive;
                return;
            }
        }
    }
    Transform* ReturnAiMovingPosition() const override { return point; }
    PacientTreatmentRecept* ReturnPacientRecept() const override { return recept.get(); }
    // Stays false even when every line is filled, so a patient leaves only when the test calls
    // Discharge.
    bool IsPatientHealthy() const override { return false; }
    void NurseComing(bool value) override { coming = value; }
    bool IsNurseComing() const override { return coming; }
    bool IsMedicineGiving() const override { return false; }
    bool IsObjectActivate() const override { return recept != nullptr; }
};

/// Hands out items of one kind, a fixed number of them.
class Dispenser : public Component, public IMedicneSpawner {
public:
    MedicineType kind{};
    std::vector<Ref<Medicine>> items;

    // Only looks at the last item; TakeMedicine is what removes it. Callers must get a non-null
    // item here before they call TakeMedicine, since popping an empty vector is undefined.
    Medicine* ReturnMedicine() override { return items.empty() ? nullptr : items.back().get(); }
    void TakeMedicine() override { items.pop_back(); }
    MedicineType ReturnMedicineType() const override { return kind; }
    bool ReturnIsFreeSpace() const override { return false; }
};

inline Medicine& Item(MedicineType kind, const Vec3& at) {
    GameObject& object = GameObject::Create("Item");
    object.SetPosition(at);
    Medicine& item = object.AddComponent<Medicine>();
    item.m_MedicineType = kind;
    return item;
}

/// A shelf of `slots` places, the first `filled` of them stocked. It lends items out half a second after it appears.
inline MedicineStackHolder& Shelf(MedicineType kind, const Vec3& at, int slots, int filled) {
    GameObject& object = GameObject::Create("Shelf");
    object.SetActive(false);
    object.SetPosition(at);
    auto& shelf = object.AddComponent<MedicineStackHolder>();
    shelf.m_MedicineType = kind;
    for (int slot = 0; slot < slots; ++slot) {
        // Places rise by 0.2 from the shelf's foot. With 4 slots and 2 filled, those at 0 and 0.2
        // hold items, and those at 0.4 and 0.6 hold null. A `filled` above `slots` just fills
        // every place.
        Transform& place = object.AddChild("Slot", {0, 0.2f * static_cast<float>(slot), 0});
        shelf.m_MedicineStackHolder.push_back(
            {.m_SpawnLocation = place,
             .m_SpawnedMedicine = slot < filled ? Ref<Medicine>(Item(kind, place.position())) : nullptr});
    }
    // The two points lie on opposite sides of the shelf, 2 apart, so a test can tell by position
    // which of them a worker walked to.
    shelf.m_AiMovePosition = object.AddChild("Storage point", {1, 0, 0});
    shelf.m_AiNursesMovePosition = object.AddChild("Nurse point", {-1, 0, 0});
    shelf.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
    shelf.m_LabelMedicineCountEnumPosition = object.AddChild("Count", {0, 2, 0});
    object.SetActive(true);
    return shelf;
}

// A pick-up point fed by a Dispenser on the same object. Nothing refills it: after `stocked` items
// have been taken, ReturnMedicine gives null.
inline MedicinePickUpPosition& SpecialPoint(MedicineType kind, const Vec3& at, int stocked) {
    GameObject& object = GameObject::Create("Special point");
    object.SetActive(false);
    object.SetPosition(at);
    auto& dispenser = object.AddComponent<Dispenser>();
    dispenser.kind = kind;
    for (int item = 0; item < stocked; ++item) dispenser.items.push_back(Item(kind, at));
    auto& point = object.AddComponent<MedicinePickUpPosition>();
    point.m_MedicineSpawner = static_cast<IMedicneSpawner&>(dispenser);
    point.m_AiMovePosition = object.AddChild("Worker", {0, 0, 1});
    point.m_BoxCollider = object.AddComponent<BoxCollider>();
    point.m_RugPlaneHolder = object.AddChild("Pad holder");
    point.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
    object.SetActive(true);
    return point;
}

// The bed starts without a prescription and so counts as empty until the test calls Admit.
inline Bedside& Bed(const Vec3& at) {
    GameObject& object = GameObject::Create("Bed");
    object.SetPosition(at);
    auto& bed = object.AddComponent<Bedside>();
    bed.point = object.AddChild("Nurse point", {1, 0, 0});
    object.AddComponent<NurseTreatment>();
    return bed;
}

/// A worker of kind T, not hired yet: a body that walks and carries.
template <class T>
T& Hand(const char* name, const Vec3& at) {
    // T must have the fields m_AiMover, m_Animator and m_MedicineHolder. The mover and the worker
    // share one animator, and the object is still inactive on return.
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    object.SetPosition(at);
    auto& agent = object.AddComponent<NavAgent>();
    agent.speed = 4;
    auto& animator = object.AddComponent<Animator>(hospital::Body());
    auto& mover = object.AddComponent<AiMover>();
    mover.m_NavMeshAgent = agent;
    mover.m_Animator = animator;
    auto& worker = object.AddComponent<T>();
    worker.m_AiMover = mover;
    worker.m_Animator = animator;
    worker.m_MedicineHolder = object.AddChild("Stack", {0, 1, 0.4f}).AddComponent<MedicineHolder>();
    return worker;
}

/// A nurse, not hired yet, who serves the beds from the shelves.
inline AiNurseWorkerController& Nurse(const Vec3& at, const std::vector<Bedside*>& beds,
                                      const std::vector<MedicineStackHolder*>& shelves) {
    auto& nurse = Hand<AiNurseWorkerController>("Nurse", at);
    nurse.m_LabelPosition = nurse.gameObject().AddChild("Label point", {0, 2.5f, 0});
    // Each bed must come from Bed, which adds the NurseTreatment looked up here. Beds and shelves
    // keep the order in which the test lists them.
    for (Bedside* bed : beds) nurse.m_NurseTreatment.push_back(bed->GetComponent<NurseTreatment>());
    for (MedicineStackHolder* shelf : shelves) nurse.m_MedicineStackHolderList.push_back(shelf);
    return nurse;
}

/// A ward bed that a healed patient has just left dirty; it takes `seconds` of cleaning at speed 1.
inline CleaningBed& DirtyBed(const Vec3& at, float seconds) {
    PacientTreatment& treatment = hospital::Chair(at);
    GameObject& dirt = treatment.m_AiPatientActivitie->gameObject().AddChild("Dirt");
    // Off while it is wired. Unlike the other builders, this one has no SetActive(true) at its end
    // and finishes with ActivateCleaningArea instead.
    dirt.SetActive(false);
    dirt.SetTag(tags::kBedCleaning);
    auto& bed = dirt.AddComponent<CleaningBed>();
    bed.m_MaxCleaningTime = seconds;
    bed.m_LabelPosition = dirt.AddChild("Label point", {0, 2, 0});
    bed.m_AiMovePosition = dirt.AddChild("Cleaner point", {1, 0, 0});
    bed.m_PatientTreatment = treatment;
    bed.m_Animator = dirt.AddComponent<Animator>(hospital::Body());
    // Has to come last, after the cleaning time, the points and the treatment are set.
    bed.ActivateCleaningArea();
    return bed;
}

/// A toilet that has its paper; nobody uses it, so it pays nothing.
inline Toilet& Cubicle(const Vec3& at) {
    AiPatientActivitie& spot = hospital::Spot(ActivitiesObjectEnum::Toilet, at);
    GameObject& object = spot.gameObject();
    // The spot already exists as an activity place, so it is switched off before the toilet is
    // added to it.
    object.SetActive(false);
    auto& toilet = object.AddComponent<Toilet>();
    toilet.m_AiPatientActivitie = spot;
    toilet.m_MoneyPayPosition = object;
    toilet.m_ToiletPaper = object.AddChild("Roll", {0.5f, 0.6f, 0});
    toilet.m_BoxCollider = object.AddComponent<BoxCollider>();
    toilet.m_RugPlane = object.AddChild("Pad", {0, 0, -1}).AddComponent<RugPlane>();
    // The same offset as the pad's, so a cleaner sent here stands on the pad.
    toilet.m_AiMovePosition = object.AddChild("Cleaner point", {0, 0, -1});
    toilet.m_LabelPosition = object.AddChild("Label point", {0, 2, 0});
    object.SetActive(true);
    return toilet;
}

}  // namespace velmora::ward
