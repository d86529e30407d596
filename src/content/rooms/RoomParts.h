#pragma once

#include <functional>
#include <string>

#include "content/floor/Fixture.h"
#include "patients/agent/ActivitiesObjectEnum.h"

namespace velmora {
class AiPatientActivitie;
class ElevatorCrew;
class ServiceStation;
}  // namespace velmora

// What the rooms of the floor above the street share in their fixtures.
namespace velmora::content::rooms {

/// A spot on the site where a patient lies or reclines on a seat at `seat`: its marker stands beside the seat, on
/// the camera's side of it, as at the ground floor's beds; its card floats over the seat.
AiPatientActivitie& AddBedSpot(Site& site, const std::string& name, ActivitiesObjectEnum kind, const Vec3& seat);

/// Fits out a station that has just been added to `object`: its label of `kind` over the pad, which lies at `padAt`
/// with its trigger, the label's place once a doctor serves, and where that doctor stands.
void FitStation(Site& site, ServiceStation& station, LabelEnum kind, const Vec3& padAt, const Vec3& doctorAt,
                const char* icon);

/// An elevator porter in the paramedics' uniform of `variant`, who pushes the stretchers that come up to the rooms:
/// `crew` adds the crew member's own component, once the porter can walk.
void BuildPorter(GameObject& root, int variant, const std::function<ElevatorCrew&(GameObject&)>& crew);

/// The spots of that kind among those of the site's department, in table order.
std::vector<AiPatientActivitie*> SpotsIn(Site& site, ActivitiesObjectEnum kind);

}  // namespace velmora::content::rooms
