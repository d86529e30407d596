/*
 * Holds the pieces that several rooms share: a bed's patient spot, the fittings of a service
 * station, a lookup of spots by kind, and the body of a porter. FitStation fills the fields of a
 * station its caller has already created, and leaves it open; callers that want it closed switch
 * it off afterwards.
 */
#include "content/rooms/RoomParts.h"

#include "content/characters/Animations.h"
#include "content/characters/Character.h"
#include "content/characters/Looks.h"
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/stations/StationParts.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/stations/ServiceStation.h"
#include "production/Tags.h"
#include "staff/AiMover.h"

namespace velmora::content::rooms {
namespace {

constexpr float kCardHeight = 2.5f;
constexpr Vec3 kServiceVolume{1.3f, 2, 1.3f};
constexpr float kLabelHeight = 2.3f;

}  // namespace

AiPatientActivitie& AddBedSpot(Site& site, const std::string& name, ActivitiesObjectEnum kind, const Vec3& seat) {
    // The marker lies on the floor beside the seat, shifted along x alone, while the card hangs
    // above the seat itself.
    const Vec3 markerAt{seat.x + stations::kTreatmentSeatFromMarker.x, 0, seat.z};
    return stations::AddSpot(site, site.root, name, kind, markerAt, 180, {seat.x, kCardHeight, seat.z});
}

void FitStation(Site& site, ServiceStation& station, LabelEnum kind, const Vec3& padAt, const Vec3& doctorAt,
                const char* icon) {
    GameObject& object = station.gameObject();
    object.SetTag(tags::kDiagnoze);
    // Raising the centre by half the height stands the box on the pad: for a pad at (-0.9, 0,
    // -1.7) it is centred at y 1 and spans 0 to 2.
    station.m_Collider = object.AddComponent<BoxCollider>(kServiceVolume, padAt + kUp * (kServiceVolume.y / 2));
    station.m_LabelEnum = kind;
    station.m_LabelPosition = object.AddChild("Label at player", padAt + kUp * kLabelHeight);
    station.m_LabelAIPosition = object.AddChild("Label at doctor", doctorAt + kUp * kLabelHeight);
    GameObject& pad = object.AddChild("Pad", padAt);
    station.m_RugPlane = AddRug(pad, {}, {.icon = ui::Sprite::Emoji(icon)});
    station.m_DiagnozeRug = pad;
    station.m_AiMovingPosition = site.AddMarker(object, "Doctor", doctorAt, 180);
}

std::vector<AiPatientActivitie*> SpotsIn(Site& site, ActivitiesObjectEnum kind) {
    std::vector<AiPatientActivitie*> found = site.floor.AllIn<AiPatientActivitie>(site.department);
    // Filters a local list, so the floor is untouched; the order is kept, and the result may be
    // empty.
    std::erase_if(found, [kind](const AiPatientActivitie* spot) { return spot->m_InteractiveObjectName != kind; });
    return found;
}

void BuildPorter(GameObject& root, int variant, const std::function<ElevatorCrew&(GameObject&)>& crew) {
    auto& agent = root.AddComponent<NavAgent>();
    agent.radius = 0.3f;
    const Character character = AddCharacter(root, StaffLook(Role::Paramedic, variant));
    auto& mover = root.AddComponent<AiMover>();
    mover.m_NavMeshAgent = agent;
    mover.m_Animator = character.animator;
    // The callback supplies the concrete crew component for root. It runs before the fields below
    // are set, so it cannot rely on them.
    ElevatorCrew& porter = crew(root);
    porter.m_NavMeshAgent = agent;
    porter.m_Animator = character.animator;
    porter.m_AiMover = mover;
    porter.m_DefaultOverrideController = Animations({});
    porter.m_PushMedicalStretcherOverrideController = Animations({.arms = Arms::Push});
    // Comes last because it uses the default set stored just above.
    character.animator.SetOverrides(porter.m_DefaultOverrideController);
}

}  // namespace velmora::content::rooms
