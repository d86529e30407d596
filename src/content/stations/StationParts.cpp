#include "content/stations/StationParts.h"

#include "content/characters/Animations.h"
#include "content/guidance/Rug.h"
#include "content/money/Cash.h"
#include "core/money/ClientPayMoney.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/NurseTreatment.h"
#include "patients/treatment/PacientTreatment.h"
#include "production/Tags.h"

namespace velmora::content::stations {
namespace {

/// The card floats this high over a seat, clear of the patient's head.
constexpr float kCardHeight = 2.5f;
/// Where an item lands: on the patient's lap.
constexpr Vec3 kLapFromSeat{0, 0.3f, -0.2f};
/// The hand-over volume stands on the pad and reaches a little beyond it.
constexpr Vec3 kHandOverVolume{1.4f, 2, 1.4f};
/// The pile lies just behind the pad, where the player walks over it on the way out.
constexpr Vec3 kPileFromPad{0.1f, 0, 1.05f};

Activity Seat(Posture posture, const Vec3& place) {
    return {.posture = posture, .place = place, .pastime = Pastime::Rest};
}

}  // namespace

ActivitieAnimations PatientActivities() {
    using enum ActivitiesObjectEnum;
    const auto ill = [](const Activity& activity) { return Animations({.gait = Gait::Trudge, .activity = activity}); };
    return {
        {Waiting_At_Patient_Room_Chair, ill(Seat(Posture::Sit, kWaitingSeatFromMarker))},
        {DoctorDiagnozeZone, ill(Seat(Posture::Sit, kDeskSeatFromMarker))},
        {Patient_Room_, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker))},
        {Toilet, ill(Seat(Posture::Sit, kToiletSeatFromMarker))},
        {XrayDiagnoze, ill(Seat(Posture::Stand, kZero))},
        {OperationBed, ill(Seat(Posture::Lie, kLieFromMarker))},
        {AfterLegOperationBed, ill(Seat(Posture::Recline, kTreatmentSeatFromMarker))},
        {RebilitationDevice, ill(Seat(Posture::Stand, kZero))},
    };
}

AiPatientActivitie& AddSpot(Site& site, GameObject& parent, const std::string& name, ActivitiesObjectEnum kind,
                            const Vec3& at, float yaw, const Vec3& labelAt) {
    GameObject& object = parent.AddChild(name);
    auto& spot = object.AddComponent<AiPatientActivitie>();
    spot.m_InteractiveObjectName = kind;
    GameObject& marker = site.AddMarker(object, "Marker", at, yaw);
    spot.m_StartInteractivePosition = marker;
    spot.m_WaitingPositionForUnusuableObject = marker;
    spot.m_ReceptSpotLabel = object.AddChild("Card", labelAt);
    return spot;
}

GameObject& AddHandOverObject(Site& site, const std::string& name, const Vec3& padAt) {
    GameObject& object = site.root.AddChild(name + " treatment");
    object.SetActive(false);
    object.SetTag(tags::kPatientTreatment);
    object.AddComponent<BoxCollider>(kHandOverVolume, padAt + kUp * (kHandOverVolume.y / 2));
    object.AddComponent<NurseTreatment>();
    return object;
}

ActivateRecept& FitHandOver(Site& site, TreatmentSpot& treatment, AiPatientActivitie& spot, const Vec3& seat,
                            const Vec3& padAt, PatientTreatmentType type, const char* icon) {
    GameObject& object = treatment.gameObject();
    treatment.m_PatientTreatmentType = type;
    treatment.m_AiPatientActivitie = spot;
    treatment.m_MedicineMovingPosition = object.AddChild("Lap", seat + kLapFromSeat);
    treatment.m_AiMovingPosition = site.AddMarker(object, "Nurse", padAt, 0);
    GameObject& pad = object.AddChild("Pad", padAt);
    treatment.m_RugPlane = AddRug(pad, {}, {.icon = ui::Sprite::Emoji(icon)});
    treatment.m_RugPlaneHolder = pad;
    treatment.m_CostumerTips = AddPayPile(site.root, padAt + kPileFromPad);

    auto& relay = spot.gameObject().AddComponent<ActivateRecept>();
    relay.m_PacientTreatment = treatment;
    relay.m_RugPlane = pad;
    treatment.m_ActivateObjects.Subscribe(relay, &ActivateRecept::OffRugPlane);
    return relay;
}

TreatmentParts AddTreatment(Site& site, const std::string& name, const Vec3& seat, const Vec3& padAt,
                            PatientTreatmentType type, GameObject* opensWith) {
    GameObject& root = site.root;
    const Vec3 markerAt{seat.x + kTreatmentSeatFromMarker.x, 0, seat.z};
    AiPatientActivitie& spot =
        AddSpot(site, root, name, ActivitiesObjectEnum::Patient_Room_, markerAt, 180, {seat.x, kCardHeight, seat.z});
    if (opensWith) {
        spot.gameObject().SetActive(false);
        opensWith->AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
    }
    auto& treatment = AddHandOver<PacientTreatment>(site, name, spot, seat, padAt, type);
    return {spot, treatment, *spot.GetComponent<ActivateRecept>()};
}

}  // namespace velmora::content::stations
