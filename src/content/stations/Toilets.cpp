#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/models/Amenities.h"
#include "content/money/Cash.h"
#include "content/stations/Amenities.h"
#include "content/stations/StationParts.h"
#include "core/money/ClientPayMoney.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/PatientTags.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/amenities/ToilerPaperDrop.h"
#include "patients/amenities/Toilet.h"
#include "production/items/MedicineHolder.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The user stops in front of the bowl, turned away from it, and sits back onto it.
constexpr Vec3 kUserAt{0, 0, models::kToiletSeat.z + stations::kToiletSeatFromMarker.z};
/// While the paper is out, the next user waits out here.
constexpr Vec3 kWaitAt{-0.4f, 0, -3.0f};
/// The paper is brought to a pad just outside the cubicle.
constexpr Vec3 kPadAt{0, 0, -1.45f};
constexpr Vec3 kDeliveryVolume{1.2f, 2, 1.1f};
constexpr Vec3 kPileAt{0.35f, 0, -2.35f};
constexpr Vec3 kLabelAt{0, 2.3f, -0.3f};
constexpr Vec2 kFootprint{models::kToiletStallFootprint.x, 3.4f};
constexpr Vec2 kFootprintCenter{0, -0.9f};
/// The use is counted, and paid, a moment after the user sits down.
constexpr float kUseSeconds = 1;

ControllerPtr ToiletController() {
    const ClipPtr use = AnimationClip("Use", kUseSeconds).Fire(kUseSeconds, "IncreaseUsingCount").Share();
    return AnimatorController()
        .State("Free")
        .State("Use", use)
        .Transition("Free", "Use", {.trigger = "StartActivitie"})
        .Transition("Use", "Free", {.exitTime = 1})
        .Share();
}

/// The player hands over rolls by walking onto a toilet's pad; one is enough for a floor of toilets.
void LetPlayerBringPaper(Floor& floor) {
    floor.Wire([&floor] {
        for (MedicineHolder* stack : floor.All<MedicineHolder>()) {
            if (!stack->m_IsPlayer || !stack->m_RootObject) continue;
            GameObject& player = stack->m_RootObject->gameObject();
            if (!player.GetComponent<ToilerPaperDrop>())
                player.AddComponent<ToilerPaperDrop>().m_MedicineHolder = *stack;
        }
    });
}

}  // namespace

Fixture Toilet() {
    return [](Site& site) {
        GameObject& body = site.body;
        GameObject& root = site.root;
        AddModel(body, "Stall", Cached(models::ToiletStall, kMint));
        // The panels, the back and the bowl block the way; the cubicle's middle is open to its user.
        const float side = models::kToiletStallFootprint.x / 2 - 0.05f;
        for (const float x : {-side, side}) body.AddComponent<NavObstacle>(Vec2{0.12f, 1.5f}, Vec2{x, 0});
        body.AddComponent<NavObstacle>(Vec2{0.6f, 0.75f}, Vec2{0, 0.38f});
        GameObject& roll = AddModel(body, "Roll", ItemModel(MedicineType::Toilet_Paper), models::kToiletRollAt);

        auto& opens = body.AddComponent<stations::OpensWith>();
        AiPatientActivitie& spot =
            stations::AddSpot(site, root, "Seat", ActivitiesObjectEnum::Toilet, kUserAt, 180, kLabelAt);
        spot.m_EnvironmentType = EnvironmentType::AdditionalActivities;
        spot.m_WaitingPositionForUnusuableObject = site.AddMarker(spot.gameObject(), "Wait", kWaitAt);
        auto& clips = spot.gameObject().AddComponent<Animator>(ToiletController());
        spot.m_Animator = clips;

        GameObject& object = root.AddChild("Toilet");
        object.SetTag(tags::kToilet);
        auto& volume = object.AddComponent<BoxCollider>(kDeliveryVolume, kPadAt + kUp * (kDeliveryVolume.y / 2));
        volume.SetEnabled(false);
        auto& toilet = object.AddComponent<velmora::Toilet>();
        toilet.m_AiPatientActivitie = spot;
        toilet.m_MoneyPayPosition = *spot.m_StartInteractivePosition;
        toilet.m_ClientPayMoney = AddPayPile(object, kPileAt);
        toilet.m_ToiletPaper = roll;
        toilet.m_BoxCollider = volume;
        toilet.m_RugPlane = AddRug(object, kPadAt, {.size = {1.1f, 1}, .icon = ui::Sprite::Emoji("🧻")});
        toilet.m_RugPlane->gameObject().SetActive(false);
        toilet.m_AiMovePosition = site.AddMarker(object, "Cleaner", kPadAt);
        toilet.m_LabelPosition = object.AddChild("Label", kLabelAt);
        clips.Bind("IncreaseUsingCount", toilet, &velmora::Toilet::IncreaseUsingCount);

        for (GameObject* part : {&spot.gameObject(), &object}) {
            part->SetActive(false);
            opens.objects.emplace_back(*part);
        }
        site.footprint = kFootprint;
        site.footprintCenter = kFootprintCenter;
        site.sale = Sale{.label = LabelEnum::UnlockToiletsLabel, .padAt = kPadAt};
        LetPlayerBringPaper(site.floor);
    };
}

}  // namespace velmora::content
