#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/characters/Look.h"
#include "content/characters/Motions.h"
#include "content/floor/Fixture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Sprite.h"
#include "patients/agent/Activities.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/treatment/IPatientTreatment.h"

namespace velmora {
class ActivateRecept;
class AiPatientActivitie;
class AiPatientController;
class ClientPayMoney;
class PacientTreatment;
class TreatmentSpot;
class CleaningBed;
class Animator;
class LifeMonitor;
}  // namespace velmora

// What the patients' fixtures share. A patient stops on a spot's marker, turned as it is, and its clips carry its
// body onto the seat; so each kind of spot has one place for the seat about its marker, the same for every patient.
namespace velmora::content::stations {

/// A waiting chair's seat, behind its marker, which faces away from it.
inline constexpr Vec3 kWaitingSeatFromMarker{0, 0.5f, -0.7f};
/// The chair at the doctor's desk, beside its marker, which faces the desk.
inline constexpr Vec3 kDeskSeatFromMarker{-0.75f, 0.5f, 0};
/// A toilet's seat, behind its marker, which faces away from it.
inline constexpr Vec3 kToiletSeatFromMarker{0, 0.42f, -0.65f};
/// A treatment chair's or bed's seat, to the marker's left; the patient reclines there facing the way it does.
inline constexpr Vec3 kTreatmentSeatFromMarker{-0.95f, 0.62f, 0};
/// A scanner table's patient, to the marker's left beyond the scanner's broad foot.
inline constexpr Vec3 kScanTableFromMarker{-1.25f, 0.74f, 0};
/// An armchair's or a café chair's seat, to the marker's left, facing the way the marker does.
inline constexpr Vec3 kArmchairSeatFromMarker{-0.85f, 0.5f, 0};
/// A cafeteria chair's seat, to the marker's right, facing the way the marker does.
inline constexpr Vec3 kEaterySeatFromMarker{0.8f, 0.5f, 0};

/// An operating table's patient lies on its back to the marker's left, as high as the table.
inline constexpr Vec3 kLieFromMarker{-0.95f, 0.95f, 0.1f};

/// How patients sit, at each kind of spot on this floor, while still ill.
ActivitieAnimations PatientActivities();

// Where children sit, about their spots' markers, in the children's rooms.
/// The examination seat of the children's corner, to the marker's left.
inline constexpr Vec3 kChildExamSeatFromMarker{-0.9f, 0.55f, 0};
/// A child's treatment chair, and its bed, to the marker's left.
inline constexpr Vec3 kChildChairFromMarker{-0.8f, 0.48f, 0};
inline constexpr Vec3 kChildBedFromMarker{-0.85f, 0.52f, 0};
/// The dentist's chair, to the marker's left; its child reclines.
inline constexpr Vec3 kDentistSeatFromMarker{-0.85f, 0.6f, 0};
/// The play mat, to the marker's left, where the child sits on the floor.
inline constexpr Vec3 kPlayMatFromMarker{-0.8f, 0.08f, 0};

/// How children sit at each kind of spot. Getting up, a child follows its parent; after the visit's last spot it
/// only follows it.
ActivitieAnimations ChildActivities();
/// What one item of that medicine earns before any upgrade; 0 for one that no patient pays for.
int PriceOf(MedicineType medicine);
/// A patient of that look, with everything a patient's logic asks for: how it sits at each kind of spot, and how it
/// looks and walks with each disease it may come with.
AiPatientController& BuildPatientCharacter(GameObject& root, const Look& look, ActivitieAnimations (*activities)(),
                                           std::vector<PacientDesease> diseases);

/// How a child plays at the play mat with the toy it was handed, while "SpetcialLoop" is on.
AnimationSet ChildPlay(Pastime toy);

/// Switches its objects on with its own: for the spots of what a pad brings into being, which are free to take
/// only once it stands there, yet must not shrink or be carried off with it.
class OpensWith final : public Component {
public:
    std::vector<Ref<GameObject>> objects;

private:
    void OnEnable() override {
        for (GameObject* object : objects) object->SetActive(true);
    }
};

/// A payment pile at `at` on the site, which comes with what the site sells: no cash is laid down, when the game
/// starts, where nothing stands yet.
ClientPayMoney& AddSitePile(Site& site, const Vec3& at);

/// A spot on `parent` whose marker lies at `at`, turned by `yaw`. Its card floats over `labelAt`.
AiPatientActivitie& AddSpot(Site& site, GameObject& parent, const std::string& name, ActivitiesObjectEnum kind,
                            const Vec3& at, float yaw, const Vec3& labelAt);

/// The object of a spot's treatment, a sibling of the spot's so that switching it off never takes the patient's place
/// with it: off, with the hand-over volume at `padAt`.
GameObject& AddHandOverObject(Site& site, const std::string& name, const Vec3& padAt);
/// Fits out a treatment that has just been added to such an object: its patient spot, where items land over `seat`,
/// the pad that shows `icon`, a payment pile behind it, and the relay on the spot that switches the treatment on.
ActivateRecept& FitHandOver(Site& site, TreatmentSpot& treatment, AiPatientActivitie& spot, const Vec3& seat,
                            const Vec3& padAt, const ui::Sprite& icon);

/// A treatment of kind `T` and `type` for the patient of `spot`, fitted out as above.
template <class T>
T& AddHandOver(Site& site, const std::string& name, AiPatientActivitie& spot, const Vec3& seat, const Vec3& padAt,
               PatientTreatmentType type, const char* icon = "💊") {
    T& treatment = AddHandOverObject(site, name, padAt).template AddComponent<T>();
    treatment.m_PatientTreatmentType = type;
    FitHandOver(site, treatment, spot, seat, padAt, ui::Sprite::Emoji(icon));
    return treatment;
}

/// A seat where a patient reclines and is handed what was prescribed: its spot, off until `opensWith` is on; and its
/// treatment, off until a patient has settled, with the hand-over pad at `padAt` and a payment pile behind it.
struct TreatmentParts {
    AiPatientActivitie& spot;
    PacientTreatment& treatment;
    ActivateRecept& relay;
};
TreatmentParts AddTreatment(Site& site, const std::string& name, const Vec3& seat, const Vec3& padAt,
                            PatientTreatmentType type, GameObject* opensWith);

/// The same for a spot of another kind, whose seat lies `fromMarker` from a marker turned by `markerYaw`, and whose
/// treatment `make` adds to the hand-over object; `make` gives it its kind.
struct SpotParts {
    AiPatientActivitie& spot;
    TreatmentSpot& treatment;
    ActivateRecept& relay;
};
struct SpotShape {
    ActivitiesObjectEnum kind;
    Vec3 fromMarker;
    float markerYaw;
    /// What the hand-over pad shows; a pill when none.
    std::optional<ui::Sprite> padIcon = std::nullopt;
};
SpotParts AddTreatmentSpot(Site& site, const std::string& name, const Vec3& seat, const Vec3& padAt,
                           const SpotShape& shape, GameObject* opensWith,
                           const std::function<TreatmentSpot&(GameObject&)>& make);

/// The clips of a bed that a patient walks to and lies down on: the bed opens its treatment ("ActivatePacientRecept")
/// once the patient has settled into it.
ControllerPtr BedController();

/// The mess that a healed patient leaves on a bed, mopped by standing beside it; it becomes the treatment's own.
CleaningBed& AddDirtySheet(Site& site, TreatmentSpot& treatment, Animator& animator);
/// The same mess, mopped from `cleanerAt` facing `cleanerYaw`, which something other than the treatment leaves.
CleaningBed& AddDirtySheetAt(Site& site, TreatmentSpot& treatment, Animator& animator, const Vec3& cleanerAt,
                             float cleanerYaw);

/// What makes a bedside monitor's screen, centred at `screen` in `parent` and facing -Z, come alive while its patient
/// is treated: a pen that traces the pulse, and a lamp that blinks at each beat.
LifeMonitor& AddLifeMonitor(GameObject& parent, const Vec3& screen);

}  // namespace velmora::content::stations
