/*
 * Builds the reception desk, with its service volume, waiting line and fee pile, and the row of
 * three chairs where visitors rest. Each fixture is a closure that fills in a site: models and
 * obstacles first, then the working objects, then footprint and sale. The desk takes its spawn
 * point from elsewhere on the floor, so that link is left to a floor callback. The seats hang from
 * the site's root and are switched on through the body.
 */
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/kit/Kit.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/stations/Amenities.h"
#include "content/stations/StationParts.h"
#include "core/money/ClientPayMoney.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/HospitalExits.h"
#include "patients/stations/ReceptionChair.h"
#include "patients/stations/ReceptionDeskManager.h"
#include "production/Tags.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;

/// Whoever serves stands behind the counter, clear of it; the line forms in front, towards the entrance.
constexpr Vec3 kServerAt{0, 0, 1.15f};
constexpr Vec3 kServiceVolume{1.3f, 2, 1.3f};
constexpr int kLinePlaces = 3;
// With this spacing the three places lie at z -1.35, -2.45 and -3.55, each farther from the
// counter.
constexpr float kLineFront = -1.35f;
constexpr float kLineSpacing = 1.1f;
constexpr Vec3 kLabelAt{0, 2.5f, 0.2f};
/// The fees pile up at the counter's corner, where the line passes.
constexpr Vec3 kPileAt{1.75f, 0, -0.9f};
constexpr Vec3 kPadInFront{0, 0, -1.6f};
constexpr float kSecondsBetweenVisitors = 30;
constexpr Vec2 kDeskFootprint{3.4f, 2.0f};
constexpr Vec2 kDeskFootprintCenter{0.45f, -0.4f};

constexpr int kSeats = 3;
constexpr float kSeatMarkerZ = kWaitingSeatFromMarker.z;
/// How long a visitor rests on a reception chair.
constexpr float kRestSeconds = 12;

}  // namespace

Fixture ReceptionDesk() {
    return [](Site& site) {
        GameObject& body = site.body;
        AddModel(body, "Desk", Cached(models::ReceptionDesk, kTeal));
        body.AddComponent<NavObstacle>(models::kReceptionDeskFootprint);

        GameObject& object = body.AddChild("Reception desk");
        object.SetTag(tags::kReceptionDesk);
        object.AddComponent<BoxCollider>(kServiceVolume, kServerAt + kUp * (kServiceVolume.y / 2));
        auto& desk = object.AddComponent<ReceptionDeskManager>();
        desk.m_LabelPosition = object.AddChild("Label", kLabelAt);
        desk.m_ClientSpawnTime = kSecondsBetweenVisitors;
        desk.m_ClientPayMoney = AddPayPile(body, kPileAt);
        AddRug(object, kServerAt, {.icon = ui::Sprite::Emoji("📋")});
        site.AddMarker(object, "Server", kServerAt, 180);
        for (int place = 0; place < kLinePlaces; ++place) {
            const float z = kLineFront - kLineSpacing * static_cast<float>(place);
            // Places are appended from the front of the line backwards, so the first entry is the
            // one nearest the counter.
            desk.m_WaitingPositions.emplace_back(site.AddMarker(object, "Line", {0, 0, z}));
        }

        site.footprint = kDeskFootprint;
        site.footprintCenter = kDeskFootprintCenter;
        site.sale = Sale{.label = LabelEnum::UnlockQuenbyDoctorLabel, .padAt = kPadInFront};
        Floor& floor = site.floor;
        // Runs apart from the building of the site, so it holds the floor and the desk component
        // themselves and no reference to the site.
        floor.Wire(
            [&floor, &desk] { desk.m_ClientSpawnPosition = floor.Get<LeaveHospitalPositions>().m_LeavePosition; });
    };
}

Fixture ReceptionChairs() {
    return [](Site& site) {
        AddModel(site.body, "Model", Cached(models::WaitingChairs, kTeal));
        site.body.AddComponent<NavObstacle>(models::kWaitingChairsFootprint);
        auto& opens = site.body.AddComponent<OpensWith>();
        for (int seat = 0; seat < kSeats; ++seat) {
            // Subtracting 1 centres the row for exactly three seats, at -1, 0 and 1 spacings;
            // another seat count needs another offset.
            const float x = models::kWaitingSeatSpacing * static_cast<float>(seat - 1);
            AiPatientActivitie& spot =
                AddSpot(site, site.root, "Seat", ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair,
                        {x, 0, kSeatMarkerZ}, 180, {x, 2.1f, 0});
            // Announced to the desk; a healed patient never takes one as its stop on the way out.
            spot.m_EnvironmentType = EnvironmentType::AdditionalActivities;
            auto& chair = spot.gameObject().AddComponent<ReceptionChair>();
            chair.spot = spot;
            chair.staySeconds = kRestSeconds;
            // A seat starts off and comes on when the body is enabled, so it has to be in the
            // body's list as well; otherwise nothing here would switch it on.
            spot.gameObject().SetActive(false);
            opens.objects.emplace_back(spot.gameObject());
        }
        site.footprint = {models::kWaitingChairsFootprint.x + 0.4f, 2.0f};
        site.footprintCenter = {0, -0.55f};
        site.sale = Sale{.label = LabelEnum::UnlockDiagnozeSpotPurple, .padAt = {0, 0, -1.9f}};
    };
}

}  // namespace velmora::content
