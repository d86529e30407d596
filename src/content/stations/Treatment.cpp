#include "content/guidance/Rug.h"
#include "content/kit/Kit.h"
#include "content/models/Stations.h"
#include "content/stations/StationParts.h"
#include "content/stations/Stations.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/PacientTreatment.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;

constexpr Vec3 kPadInFront{0, 0, -1.7f};
/// The hand-over pad, on the tray's side and a little forward, where the player can see the patient.
constexpr Vec3 kHandOverPad{1.25f, 0, -0.45f};
/// The seat, the hand-over pad and its pile, and the patient's marker on the other side.
constexpr Vec2 kTreatmentFootprint{3.4f, 2.6f};
constexpr Vec2 kTreatmentFootprintCenter{0.25f, 0.1f};

/// Where a crew stops a stretcher, at the foot of a bed, and where a cleaner stands to mop it.
constexpr Vec3 kStretcherStop{0, 0, -1.75f};
/// A hard case's prescriptions, of whoever lies in a ward bed; the first is the fallback.
std::vector<PacientTreatmentRecept> BedPrescriptions() {
    using enum MedicineType;
    constexpr auto kHard = DeseasesType::Hard;
    return {
        {.m_Medicine = {{Syrup, 2}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Syrup, 1}, {Pill, 1}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Syrup, 1}, {Bandage, 1}}, .m_DeseasesType = kHard},
        {.m_Medicine = {{Syringe, 1}, {Syrup, 1}}, .m_DeseasesType = kHard},
    };
}

/// A patient who walks into the bed settles, and then its treatment starts.
void Stand(Site& site, MeshPtr model, Vec2 footprint, LabelEnum label) {
    AddModel(site.body, "Model", std::move(model));
    site.body.AddComponent<NavObstacle>(footprint);
    site.footprint = kTreatmentFootprint;
    site.footprintCenter = kTreatmentFootprintCenter;
    site.sale = Sale{.label = label, .padAt = kPadInFront};
}

}  // namespace

Fixture TreatmentChair() {
    return [](Site& site) {
        Stand(site, Cached(models::TreatmentChair, kGreen), models::kTreatmentChairFootprint,
              LabelEnum::UnlockDiagnoseSpot);
        AddTreatment(site, "Chair", models::kTreatmentSeat, kHandOverPad, PatientTreatmentType::Chair, &site.body);
    };
}

Fixture WardBed() {
    return [](Site& site) {
        Stand(site, Cached(models::WardBed, kSky), models::kWardBedFootprint, LabelEnum::UnlockBedLabel);
        const TreatmentParts parts =
            AddTreatment(site, "Bed", models::kBedLie, kHandOverPad, PatientTreatmentType::Bed, &site.body);
        GameObject& root = site.root;

        auto& animator = root.AddChild("Bed clips").AddComponent<Animator>(BedController());
        animator.Bind("ActivatePacientRecept", parts.relay, &ActivateRecept::ActivatePacientTreatment);
        parts.spot.m_Animator = animator;

        // Shown while the bed is free; the stretcher is laid in from its pad at the foot of the bed.
        GameObject& free = root.AddChild("Free bed");
        free.SetActive(false);
        free.SetTag(tags::kEmptyBed);
        free.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, kStretcherStop + Vec3{0, 1, 0});
        auto& bed = free.AddComponent<EmptyBed>();
        // It serves the office's hard cases as soon as it is bought; only the emergency lesson holds one back.
        bed.m_IsFreeBed = false;
        bed.m_AiPatientActivitie = parts.spot;
        bed.m_AiMovePosition = site.AddMarker(free, "Stretcher stop", kStretcherStop);
        bed.m_Recept = free.AddComponent<Recept>();
        bed.m_Recept->m_PacientTreatmentRecept = BedPrescriptions();
        bed.m_RugPlane = AddRug(free, kStretcherStop, {.size = {1.4f, 1.1f}, .icon = ui::Sprite::Emoji("🛏")});
        bed.m_Animator = animator;
        bed.m_ActivatePatientTreatment.Subscribe(parts.relay, &ActivateRecept::ActivatePacientTreatment);
        site.body.GetComponent<OpensWith>()->objects.emplace_back(free);

        AddDirtySheet(site, parts.treatment, animator).m_EmptyBed = bed;
    };
}

}  // namespace velmora::content
