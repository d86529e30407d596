/*
 * Builds the birth ward: the spawners of its people and stretchers, the delivery bed, the crib,
 * the mother's bed and the nurse, and besides these an eatery table. A mother is brought to the
 * delivery bed and gets a blanket; after the birth one stretcher takes the newborn to a crib and
 * another takes her to a recovery bed, and later she waits in a rocking chair until her swaddled
 * baby is fetched. A blanket kind and a skin stand for a baby all along, and the tables and small
 * functions at the top turn them into colours, meshes and pictures that agree. Marks that are not
 * part of a site's body start hidden and are mostly opened through OpensWith, while links between
 * sites go through the floor's Connect and Wire.
 */
#include "content/models/BirthWard.h"
#include "content/characters/Character.h"
#include "content/emergency/Emergency.h"
#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Effects.h"
#include "content/kit/Kit.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/rooms/RoomParts.h"
#include "content/rooms/Rooms.h"
#include "content/staff/Staff.h"
#include "content/stations/StationParts.h"
#include "core/money/ClientPayMoney.h"
#include "core/saving/SaveableEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "patients/PatientTags.h"
#include "patients/agent/ActivateChildObject.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PatientPools.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/birth/ChildBirth.h"
#include "patients/birth/Newborns.h"
#include "patients/cafe/JanitorPatientTreatment.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/BedAnimationEvents.h"
#include "patients/treatment/NurseTreatment.h"
#include "presentation/tutorial/FirstPatientPickChildBorn.h"
#include "production/Tags.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"
#include "staff/birth/AiChildBornNurseController.h"

namespace velmora::content {
namespace {

using namespace palette;
using namespace stations;
using enum MedicineType;

constexpr Color kAccent = kPink;
// Shared by the four fixtures here that are for sale. Their footprints end at z -1.8 or -1.9, so
// the pad lies outside each of them; a deeper footprint would reach it.
constexpr Vec3 kSalePad{0, 0, -2.2f};
constexpr float kPadSize = 1.1f;
// Centred at half its height by Crib, so that it stands on the floor.
constexpr Vec3 kPickUpVolume{1.2f, 2, 1.2f};

// The delivery bed: the mother's porter parks on the left, the pads are on the right, and the two stretchers that
// take the newborn and the mother away stand to either side.
constexpr Vec3 kPorterStop{-2.1f, 0, -0.4f};
// The two pads share their x and lie 1.5 apart in z, so that handing over the blanket and
// attending the birth are separate places.
constexpr Vec3 kHandOverPad{1.45f, 0, -1.1f};
constexpr Vec3 kBirthPad{1.45f, 0, 0.4f};
constexpr Vec3 kMonitorAt{-0.9f, 0, 1.2f};
constexpr Vec3 kNewbornStretcherAt{2.7f, 0, 1.6f};
constexpr Vec3 kMotherStretcherAt{-2.2f, 0, 1.6f};

// A crib: the stretcher stops in front, the baby waits on the changing table to the right.
constexpr Vec3 kCribStretcherStop{0, 0, -1.6f};
constexpr Vec3 kCribPad{-1.2f, 0, -0.6f};
constexpr Vec3 kChangingTableAt{1.4f, 0, 0.3f};
// In front of the changing table, 1.1 nearer than the table's middle: the worker stands here while
// the baby lies on the table top.
constexpr Vec3 kBabyPointAt{1.4f, 0, -0.8f};

// A mother's bed: the pad on the right, the rocking chair beyond it.
constexpr Vec3 kMotherStretcherStop{0, 0, -1.75f};
constexpr Vec3 kMotherPad{1.35f, 0, -0.45f};
constexpr Vec3 kRockingChairAt{2.6f, 0, 0.6f};
constexpr Vec3 kWaitingPad{2.6f, 0, -0.9f};
// Across the bed from the mother's pad, so that cleaning and treating do not share a place.
constexpr Vec3 kCleanerStands{-1.05f, 0, -0.6f};

/// Where the first births' camera tours look, from the ward's middle: the cribs, and the recovery beds.
constexpr Vec3 kCribsView{-1, 0, -3.3f};
constexpr Vec3 kRecoveryView{-1.75f, 0, -9.3f};

// Goes with kBlankets by index: BlanketC, at index 2, is yellow. BlanketColor runs over the length
// of kBlankets, so the two arrays must grow together.
constexpr Color kBlanketColors[] = {kPink, kSky, kYellow, kMint};
constexpr MedicineType kBlankets[] = {Blanket, BlanketB, BlanketC, BlanketD};
// Looks, pictures and swaddled meshes are made for these three skins with the four blankets,
// twelve in all. A skin added here must also be told apart in SkinOf.
constexpr Skin kSkins[] = {Skin::Light, Skin::Tan, Skin::Dark};

// Turns the skin of a drawn look into the type by which patients, pictures and meshes are matched.
// Whatever is neither Light nor Tan takes the last value.
SkinType SkinOf(Skin skin) {
    return skin == Skin::Light ? SkinType::White : skin == Skin::Tan ? SkinType::Asian : SkinType::Black;
}

// Takes a blanket or the swaddled baby made from it, and gives both the same colour: BlanketB and
// the child kind of BlanketB both stop at index 1 and give sky blue. A kind that is neither gives
// pink, which is also the colour of the first blanket.
Color BlanketColor(MedicineType blanket) {
    for (std::size_t index = 0; index < std::size(kBlankets); ++index) {
        if (kBlankets[index] == blanket || Recept::ReturnChildMedicineType(kBlankets[index]) == blanket)
            return kBlanketColors[index];
    }
    return kPink;
}

/// The lying clip, for a mother or a newborn, and a seat in the rocking chair.
ActivitieAnimations MotherActivities() {
    using enum ActivitiesObjectEnum;
    // The place is an offset from the spot's marker, not a position in the room. The age is given
    // apart because a newborn lies in the crib by the same kind of clip as a mother on the
    // delivery bed.
    const auto lie = [](const Vec3& place, Age age) {
        return Animations(
            {.gait = Gait::Waddle,
             .activity = {.posture = Posture::Lie, .place = place, .pastime = Pastime::Rest, .age = age}});
    };
    // Keyed by the activity that BirthBed, Crib and MotherBed give to their spots. An offset here
    // has to match the one by which the spot's marker was set beside its bed, or the patient would
    // come to lie next to it.
    return {
        {OperationBed, lie(kLieFromMarker, Age::Adult)},
        {WomenPatientRoomActivitie,
         Animations({.activity = {.posture = Posture::Recline, .place = kTreatmentSeatFromMarker}})},
        {WomenWaitingChild, Animations({.activity = {.posture = Posture::Sit, .place = kArmchairSeatFromMarker}})},
        {BornChildBed, lie(kTreatmentSeatFromMarker, Age::Baby)},
    };
}

/// A porter of the elevator, for the birth ward.
void BuildMidwifePorter(GameObject& root) {
    // The shared porter is built with the component that this function adds, so the crew class is
    // what makes him the birth ward's.
    rooms::BuildPorter(
        root, 2, [](GameObject& object) -> ElevatorCrew& { return object.AddComponent<AiChildPatientReceiver>(); });
}

/// The looks of a mother-to-be: expecting, then in her gown after the birth, then dressed to go home.
std::vector<PacientDesease> MotherLooks(const Look& mother) {
    Look going = mother;
    going.outfit = Outfit::Dress;
    // The three meshes are made once and shared by the four entries below, which differ only in
    // the blanket.
    const MeshPtr expecting = CharacterMesh(mother.With(kBelly));
    const MeshPtr after = CharacterMesh(mother);
    const MeshPtr healthy = CharacterMesh(going);
    std::vector<PacientDesease> looks;
    // One entry for each blanket, because the blanket she needs also settles the colour of her
    // baby. She waddles before the birth and cradles her arms after it.
    for (const MedicineType blanket : kBlankets) {
        looks.push_back({.m_MedicineNeeded = blanket,
                         .m_SkinType = SkinOf(mother.skin),
                         .m_MeshDesease = expecting,
                         .m_MeshAfterDiagnozeArea = after,
                         .m_MeshHealty = healthy,
                         .m_AnimationOverrideControllerDesease = Animations({.gait = Gait::Waddle}),
                         .m_AnimationOverrideControllerAfterDiagnoze = Animations({.arms = Arms::Cradle})});
    }
    return looks;
}

/// A newborn in a romper of its blanket's colour, in each skin.
std::vector<PacientDesease> NewbornLooks() {
    std::vector<PacientDesease> looks;
    // Skins times blankets, 3 by 4, gives twelve looks. A newborn does not change on its way, so
    // the same mesh fills all three stages.
    for (const Skin skin : kSkins) {
        for (const MedicineType blanket : kBlankets) {
            const MeshPtr baby = CharacterMesh(BabyLook(skin, BlanketColor(blanket)));
            looks.push_back({.m_MedicineNeeded = blanket,
                             .m_SkinType = SkinOf(skin),
                             .m_MeshDesease = baby,
                             .m_MeshAfterDiagnozeArea = baby,
                             .m_MeshHealty = baby});
        }
    }
    return looks;
}

/// What a mother or a newborn needs of a patient, with these looks.
AiPatientController& BuildBirthPatient(GameObject& root, const Look& look, std::vector<PacientDesease> looks) {
    // Newborns get MotherActivities too, since that table also holds the clip for lying in a crib.
    return BuildPatientCharacter(root, look, MotherActivities, std::move(looks));
}

void BuildMother(GameObject& root, int variant, const Ref<BornChildMedicineData>& pictures) {
    const Look look = MotherLook(variant);
    AiPatientController& mother = BuildBirthPatient(root, look, MotherLooks(look));
    // The baby in her arms, as she leaves.
    GameObject& arms = mother.m_Animator->gameObject().AddChild("Baby in arms", kCarryPoint + Vec3{0, 0.05f, -0.15f});
    // Hidden until she leaves with her baby. It hangs on the animated figure and not on the root,
    // so that it moves along with her.
    arms.SetActive(false);
    auto& baby = root.AddComponent<ActivateChildObject>();
    baby.m_ChildMeshRender = arms.AddComponent<MeshRenderer>();
    // Keyed by the swaddled kind and not by the blanket, because the swaddled baby is what she
    // asks for in the rocking chair. BlanketColor knows both kinds, so the colour stays that of
    // the blanket.
    for (const MedicineType blanket : kBlankets) {
        for (const Skin skin : kSkins) {
            baby.m_ChildObjects.push_back({SkinOf(skin), Recept::ReturnChildMedicineType(blanket),
                                           Cached(models::SwaddledBaby, BlanketColor(blanket), SkinColor(skin))});
        }
    }
    mother.m_ActivateChildeObject = baby;
    // A reference to the one set of pictures that BirthWardManagers makes, so that the twelve
    // pictures are not made again for each mother.
    root.AddComponent<BornChildReceptLabelImageChange>().m_ChildMedicineData = pictures;
}

void BuildNewborn(GameObject& root) {
    // The light skin and the pink romper only serve to build the figure; NewbornLooks brings the
    // twelve real combinations. The child mark is set here because the shared build is the same
    // for mothers.
    BuildBirthPatient(root, BabyLook(Skin::Light, kPink), NewbornLooks()).m_Child = true;
}

/// The crib closes over its newborn while it is fed.
ControllerPtr StillController() {
    // One state with no clip and no transition. It stands in where a bed's parts want an Animator
    // although nothing on the bed moves.
    return AnimatorController().State("Still").Share();
}

/// Beats while "StartWorking" is on.
ControllerPtr HeartController() {
    // A strong beat to 1.35 at 0.15 seconds and a weaker one to 1.2 at 0.45, then rest until 0.8.
    // It starts and ends at scale 1, so the loop joins. "Heart" must stay the name of the model
    // that BirthBed puts under the monitor.
    const ClipPtr beat =
        AnimationClip("Beat", 0.8f)
            .Loop()
            .Scale("Heart", {{0, Vec3(1)}, {0.15f, Vec3(1.35f)}, {0.3f, Vec3(1)}, {0.45f, Vec3(1.2f)}, {0.8f, Vec3(1)}})
            .Share();
    return AnimatorController()
        .State("Still")
        .State("Beat", beat)
        .Transition("Still", "Beat", {.whenTrue = "StartWorking"})
        .Transition("Beat", "Still", {.whenFalse = "StartWorking"})
        .Share();
}

/// A stretcher bed's free mark: its stop, its pad and its table.
EmptyBed& AddFreeBed(Site& site, AiPatientActivitie& spot, const Vec3& stop, std::vector<PacientTreatmentRecept> table,
                     GameObject& opensWith) {
    // An object of its own on the root, so that the mark can be shown and hidden while the bed
    // itself stays in view. It begins switched off: a bed that has not been bought must not draw a
    // stretcher.
    GameObject& free = site.root.AddChild("Free bed");
    free.SetActive(false);
    free.SetTag(tags::kEmptyBed);
    // Lies over the stretcher's stop, not over the bed. The centre is at 1, half the height of 2,
    // so that the box rests on the floor.
    free.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, stop + Vec3{0, 1, 0});
    auto& bed = free.AddComponent<EmptyBed>();
    bed.m_AiPatientActivitie = spot;
    bed.m_AiMovePosition = site.AddMarker(free, "Stretcher stop", stop);
    bed.m_Recept = free.AddComponent<Recept>();
    // The table is taken by value and moved in; the parameter is empty from here on.
    bed.m_Recept->m_PacientTreatmentRecept = std::move(table);
    bed.m_ReceptDeseaseType = DeseasesType::Simple;
    bed.m_RugPlane = AddRug(free, stop, {.size = {1.4f, 1.1f}, .icon = ui::Sprite::Emoji("🛏")});
    // Adds a component instead of looking for one, so the same object may carry several, one for
    // the spot and one for this mark.
    opensWith.AddComponent<OpensWith>().objects.emplace_back(free);
    return bed;
}

}  // namespace

// Gives an item one swaddled mesh for each skin, all in its blanket's colour; the blanket may be
// given as the blanket or as its child kind. The item needs its MeshRenderer first, on itself or
// on a child, because it is looked up right here.
void AddSwaddledSkins(GameObject& item, MedicineType blanket) {
    auto& skins = item.AddComponent<ChildMedicineSkinChange>();
    skins._MeshRender = item.GetComponentInChildren<MeshRenderer>();
    for (const Skin skin : kSkins)
        skins.m_ChildSkins.push_back(
            {SkinOf(skin), Cached(models::SwaddledBaby, BlanketColor(blanket), SkinColor(skin))});
}

// Meant to stand once on a floor: the beds and cribs reach these managers by type, through the
// floor, and not by name. The spawners come before the arrivals, which refer to three of them.
Fixture BirthWardManagers() {
    return [](Site& site) {
        GameObject& root = site.root;
        root.AddChild("Blanket colours").AddComponent<ChildBirthManager>();
        // The waiting mothers' cards show their own babies, by swaddled kind and skin.
        auto& pictures = root.AddChild("Baby pictures").AddComponent<BornChildMedicineData>();
        for (const MedicineType blanket : kBlankets) {
            for (const Skin skin : kSkins) {
                // Filed under the swaddled kind, the same kind that a waiting mother's
                // prescription names. The pictures on a crib's baby point are filed under the
                // blanket instead.
                pictures.m_BornChildImageData.push_back(
                    {Recept::ReturnChildMedicineType(blanket), SkinOf(skin),
                     ui::Sprite::OfMesh(Cached(models::SwaddledBaby, BlanketColor(blanket), SkinColor(skin)))});
            }
        }
        auto& mothers = root.AddChild("Mothers").AddComponent<AiWomenCharacterSpawner>();
        for (int variant = 0; variant < 3; ++variant) {
            // The builder runs later, when a mother is made. It copies the variant because the
            // loop's own is gone by then, and holds the pictures through a Ref.
            mothers.m_AiPatientController.emplace_back(
                [variant, data = Ref(pictures)](GameObject& mother) { BuildMother(mother, variant, data); });
        }
        root.AddChild("Newborns").AddComponent<AiBornChildCharacterSpawner>().m_AiPatientController = {BuildNewborn};
        auto& stretchers = root.AddChild("BirthStretchers").AddComponent<AiMedicalStretcherSpawner>();
        for (const MedicalStretcherType kind : {MedicalStretcherType::Orange, MedicalStretcherType::ChildBirth}) {
            // The kind is both the key and what the builder draws, so it is copied into the
            // builder for later use.
            stretchers.m_AiMedicalStretcherController[kind] = [kind](GameObject& stretcher) {
                BuildStretcher(stretcher, kind);
            };
        }
        auto& porters = root.AddChild("BirthPorters").AddComponent<AiPatientChildReceiverSpawner>();
        porters.m_AiOperatingPatientReceiver = BuildMidwifePorter;
        auto& arrivals = root.AddChild("BirthArrivals").AddComponent<AiChildBirthPatientSpawner>();
        arrivals.m_AiPatientReceiverSpawner = porters;
        arrivals.m_AiMedicalStretcherSpawner = stretchers;
        arrivals.m_AiPatientCharacterSpawner = mothers;
        // The arriving mothers' needs come from the same array as their looks and the delivery
        // bed's prescriptions. A blanket added to kBlankets thus reaches all three at once.
        for (const MedicineType blanket : kBlankets) arrivals.m_DeseasesTypes.push_back({blanket});
        root.AddChild("Stretchers").AddComponent<PatientReceiverManager>();
        root.AddChild("FirstAidSlots").AddComponent<DiagnozeZoneManager>();
        auto& babies = root.AddChild("Baby points").AddComponent<ChildBedManager>();
        // The controllers sit on the baby points that Crib makes on other sites, so the floor has
        // to supply them.
        site.floor.Connect(babies.m_ChildSpawnerController);
        // The first newborn and the first mother taken away show the player the cribs and the recovery beds.
        GameObject& tours = root.AddChild("First births");
        // The saved id is made from this name. Renaming it would part the tours from what has
        // already been saved under the old one.
        tours.AddComponent<SaveableEntity>(site.floor.SaveId("FirstBirths"));
        auto& tour = tours.AddComponent<FirstPatientPickChildBorn>();
        tour.m_ChildBedMovingPosition = root.AddChild("Cribs view", kCribsView);
        tour.m_WomenBedMovingPosition = root.AddChild("Recovery view", kRecoveryView);
    };
}

// Joins three parts that refer to one another: the hand-over that takes the blanket, the operation
// that brings the birth, and the mark that receives the porter with the mother. A link can only be
// set once both ends exist, so some follow long after their owner was made.
Fixture BirthBed() {
    return [](Site& site) {
        GameObject& root = site.root;
        AddModel(site.body, "Bed", Cached(models::BirthBed, kAccent));
        site.body.AddComponent<NavObstacle>(models::kBirthBedFootprint);
        GameObject& monitor = AddModel(site.body, "Monitor", Cached(models::BirthMonitor, kAccent), kMonitorAt);
        site.body.AddComponent<NavObstacle>(models::kBirthMonitorFootprint, Vec2{kMonitorAt.x, kMonitorAt.z});
        AddModel(monitor, "Heart", Cached(models::MonitorHeart), models::kMonitorHeartAt);
        auto& heart = monitor.AddComponent<Animator>(HeartController());

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Bed", ActivitiesObjectEnum::OperationBed, models::kBirthBedLie);
        // The spot hangs on the root and would be open to patients before the bed is bought; the
        // body's OpensWith takes care of opening it.
        spot.gameObject().SetActive(false);
        site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());

        auto& preBirth = AddHandOver<OperationChildBirthTreatment>(site, "Blanket", spot, models::kBirthBedLie,
                                                                   kHandOverPad, PatientTreatmentType::Bed, "🧺");
        preBirth.m_NotEmergencyPatient = true;

        GameObject& stationObject = site.body.AddChild("Birth");
        auto& station = stationObject.AddComponent<ChildBirthOperation>();
        rooms::FitStation(site, station, LabelEnum::OperationDiagnozeLabel, kBirthPad, kBirthPad + Vec3{0.1f, 0, 0.5f},
                          "👶");
        stationObject.AddComponent<AiDoctorTreatment>();
        station.m_PaTientActivitie = spot;
        // Both stretcher places hang on the root. Under the station they would shrink to a single
        // point with it, as it is scaled to nothing below.
        station.m_MedicalStretcherSpawnPosition = root.AddChild("Mother leaves", kMotherStretcherAt);
        station.m_ChildBornStretcherSpawnPosition = root.AddChild("Newborn leaves", kNewbornStretcherAt);
        station.m_MedicineMovingPosition = root.AddChild("Swaddle", models::kBirthBedLie + Vec3{0, 0.2f, -0.2f});
        station.m_CostumerTips = stations::AddSitePile(site, kBirthPad + Vec3{0.9f, 0, 0});
        // What runs while the operation works is the monitor's heart, through the "StartWorking"
        // switch of HeartController.
        station.m_XrayAnimator = heart;
        // Unlike the bursts at the crib, the mother's bed and the eatery table, this one loops,
        // with 10 sparkles a second until it is stopped.
        station.m_HealhParticals = AddEffect(stationObject, "Joy", models::kBirthBedLie + Vec3{0, 0.5f, 0},
                                             {.shape = Effect::Shape::Sparkle,
                                              .colors = {kPink, kStar, kWhite},
                                              .rate = 10,
                                              .loop = true,
                                              .lifetime = {0.5f, 1},
                                              .size = {0.12f, 0.22f},
                                              .speed = {0.4f, 0.9f},
                                              .spread = 60});
        // Nothing to attend yet. Scaling hides the pad and the label but leaves the object active.
        stationObject.SetLocalScale(0);
        preBirth.m_PatientOperation = station;

        GameObject& bedObject = root.AddChild("Delivery");
        auto& bed = bedObject.AddComponent<EmptyChildBirdBed>();
        bed.m_AiPatientActivitie = spot;
        // The porter parks to the left of the bed, turned by 90 degrees so that he faces it.
        bed.m_AiMovePosition = site.AddMarker(bedObject, "Porter stop", kPorterStop, 90);
        bed.m_Recept = bedObject.AddComponent<Recept>();
        // One prescription of one blanket for each kind, so that whichever blanket a mother needs
        // has its match here.
        for (const MedicineType blanket : kBlankets) bed.m_Recept->m_PacientTreatmentRecept.push_back({{{blanket, 1}}});
        // The mark knows the hand-over and the operation, as a mother's stay passes through both.
        bed.m_OperationTreatment = preBirth;
        bed.m_ChildBirthOperation = station;
        bed.m_NeedBedLabelPosition = root.AddChild("Need label", {0, 3.0f, 0});
        bedObject.SetActive(false);
        site.body.AddComponent<OpensWith>().objects.emplace_back(bedObject);
        station.m_EmptyChildBirthBed = bed;
        // The tour stands on the site of BirthWardManagers, so it is the floor that finds it and
        // fills it in.
        site.floor.Connect(station.m_FirstPatientPickChildBorn);

        // Covers x from -2.75 to 3.25 and z from -1.9 to 2.5, wide enough for the porter's stop at
        // -2.1 and for the stretchers at -2.2 and 2.7.
        site.footprint = {6.0f, 4.4f};
        site.footprintCenter = {0.25f, 0.3f};
        site.sale = Sale{.label = LabelEnum::UnlockChildBornDeviceLabel, .padAt = kSalePad};
    };
}

// Follows a newborn through its stay: a stretcher brings it to the free mark, the spot's
// prescription starts, the bottle is handed over at the crib, and the swaddled baby is then
// fetched from the point before the changing table. That fetch frees the crib, which closes the
// circle.
Fixture Crib() {
    return [](Site& site) {
        GameObject& root = site.root;
        AddModel(site.body, "Crib", Cached(models::Crib, kSky));
        site.body.AddComponent<NavObstacle>(models::kCribFootprint);
        AddModel(site.body, "Changing table", Cached(models::ChangingTable, kSky), kChangingTableAt);
        site.body.AddComponent<NavObstacle>(models::kChangingTableFootprint,
                                            Vec2{kChangingTableAt.x, kChangingTableAt.z});

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Crib", ActivitiesObjectEnum::BornChildBed, models::kCribLie);
        spot.gameObject().SetActive(false);
        site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
        auto& crib = AddHandOver<BornChiltPatientTreatment>(site, "Crib", spot, models::kCribLie, kCribPad,
                                                            PatientTreatmentType::Bed, "🍼");
        // Sits on an empty child, so the crib's treatment has an Animator to work with while the
        // model stays still.
        crib.m_Animator = root.AddChild("Crib clips").AddComponent<Animator>(StillController());
        crib.m_ParticalSystemHealh = AddEffect(root, "Hearts", models::kCribLie + Vec3{0, 0.4f, 0},
                                               {.shape = Effect::Shape::Sparkle,
                                                .colors = {kPink, kWhite},
                                                .burst = 10,
                                                .lifetime = 0.6f,
                                                .size = {0.1f, 0.18f},
                                                .speed = {0.5f, 1}});
        EmptyBed& free = AddFreeBed(site, spot, kCribStretcherStop,
                                    {{{{MilkBottle, 1}}}, {{{MilkBottle, 1}, {Diaper, 1}}}}, site.body);
        // Tells this mark apart from the one in MotherBed, which the same function builds for
        // grown-ups.
        free.m_ChildBed = true;
        // When the mark takes its patient, the spot's ActivateRecept starts the treatment. This
        // counts on the spot already carrying that component, so it has to come after AddBedSpot.
        free.m_ActivatePatientTreatment.Subscribe(*spot.GetComponent<ActivateRecept>(),
                                                  &ActivateRecept::ActivatePacientTreatment);

        // The baby point before the changing table, closed until the baby's mother waits for it.
        GameObject& point = root.AddChild("Baby point", kBabyPointAt);
        point.SetTag(tags::kMedicinePickUp);
        auto& holder = point.AddComponent<ChildMedicineSpawner>();
        // A single place, so the point holds one baby at a time. It lies 0.09 above the table top,
        // which keeps the bundle from sinking into it.
        holder.m_SpawnMedicine.push_back(
            {root.AddChild("Swaddled", kChangingTableAt + models::kChangingTableTop + Vec3{0, 0.09f, 0})});
        auto& pickUp = point.AddComponent<MedicinePickUpPosition>();
        pickUp.m_MedicineSpawner = holder;
        pickUp.m_BoxCollider = point.AddComponent<BoxCollider>(kPickUpVolume, kUp * (kPickUpVolume.y / 2));
        // Closed means that the box is disabled and the pad is hidden; the point itself stays
        // active. ChildSpawnerController gets both below, so that it can open and close them
        // together.
        pickUp.m_BoxCollider->SetEnabled(false);
        GameObject& pad = point.AddChild("Pad");
        pickUp.m_RugPlaneHolder = pad;
        pickUp.m_RugPlane = AddRug(pad, {}, {.size = {kPadSize, kPadSize}, .icon = ui::Sprite::Emoji("👶")});
        pickUp.m_AiMovePosition = site.AddMarker(point, "Worker", {});
        pad.SetActive(false);
        auto& controller = point.AddComponent<ChildSpawnerController>();
        // AddRug does not hand out its icon, so the image is found by the name "Icon" among the
        // pad's children. The rug has to be there before this search, and its icon must keep that
        // name, or the controller is left without a picture to change.
        for (ui::Image* image : pad.GetComponentsInChildren<ui::Image>()) {
            if (image->gameObject().name() == "Icon") controller.m_SpriteRenderer = *image;
        }
        auto& pictures = point.AddComponent<BornChildMedicineData>();
        for (const MedicineType blanket : kBlankets) {
            for (const Skin skin : kSkins) {
                // Filed under the blanket, as the newborn's looks are, and not under the swaddled
                // kind that the mothers' cards use.
                pictures.m_BornChildImageData.push_back(
                    {blanket, SkinOf(skin),
                     ui::Sprite::OfMesh(Cached(models::SwaddledBaby, BlanketColor(blanket), SkinColor(skin)))});
            }
        }
        controller.m_BornChildImageSpriteChangeData = pictures;
        controller.m_SpawnChild = holder;
        controller.m_Collider = *pickUp.m_BoxCollider;
        controller.m_RugPlane = pad;
        crib.m_ChildSpawnerController = controller;
        // Once the baby has been fetched, its point closes and its crib takes the next newborn.
        pickUp.m_ActivateEvent.Subscribe(controller, &ChildSpawnerController::DiActivatePickUpPosition);
        // It is the fetch that frees the crib, not the end of the feeding, because the changing
        // table has room for one swaddled baby.
        pickUp.m_ActivateEvent.Subscribe(free, &EmptyBed::ActivateEmptyBed);

        // Covers x from -1.6 to 2 and z from -1.8 to 1.4, which takes in the pad on the left, the
        // changing table on the right and the stretcher's stop in front.
        site.footprint = {3.6f, 3.2f};
        site.footprintCenter = {0.2f, -0.2f};
        site.sale = Sale{.label = LabelEnum::UnlockChildBornBedLabel, .padAt = kSalePad};
    };
}

// Serves the same mother twice: first in the bed, with her pills, then in the rocking chair, where
// her baby is brought to her. The bed's treatment knows the chair and its hand-over, so that it
// can pass her on.
Fixture MotherBed() {
    return [](Site& site) {
        GameObject& root = site.root;
        AddModel(site.body, "Bed", Cached(models::MotherBed, kAccent));
        site.body.AddComponent<NavObstacle>(models::kMotherBedFootprint);
        AddModel(site.body, "Rocking chair", Cached(models::RockingChair, kAccent), kRockingChairAt);
        site.body.AddComponent<NavObstacle>(models::kRockingChairFootprint, Vec2{kRockingChairAt.x, kRockingChairAt.z});

        AiPatientActivitie& spot =
            rooms::AddBedSpot(site, "Bed", ActivitiesObjectEnum::WomenPatientRoomActivitie, models::kMotherBedLie);
        spot.gameObject().SetActive(false);
        site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
        auto& bed = AddHandOver<WomenPatientTreatment>(site, "Bed", spot, models::kMotherBedLie, kMotherPad,
                                                       PatientTreatmentType::Bed, "💎");
        bed.m_ParticalSystemLastHealh = AddEffect(root, "Heal", models::kMotherBedLie + Vec3{0, 0.6f, 0},
                                                  {.shape = Effect::Shape::Sparkle,
                                                   .colors = {kStar, kPink},
                                                   .burst = 16,
                                                   .lifetime = {0.6f, 1},
                                                   .size = {0.12f, 0.24f},
                                                   .speed = {0.8f, 1.6f},
                                                   .spread = 60});

        // Only the height comes from the model's seat; x and z are those of the chair itself.
        const Vec3 seat = kRockingChairAt + Vec3{0, models::kRockingChairSeat.y, 0};
        // The spot is turned by 180 degrees, which also turns the seat's offset round, so the
        // offset is added here to be taken off again when she sits. With an offset of 0.5, the
        // marker is at 3.1 and she sits back at 2.6, the middle of the chair.
        AiPatientActivitie& chair =
            AddSpot(site, root, "Rocking chair", ActivitiesObjectEnum::WomenWaitingChild,
                    {seat.x + kArmchairSeatFromMarker.x, 0, seat.z}, 180, {seat.x, 2.3f, seat.z});
        chair.gameObject().SetActive(false);
        site.body.AddComponent<OpensWith>().objects.emplace_back(chair.gameObject());
        auto& waiting =
            AddHandOverObject(site, "Waiting", kWaitingPad).AddComponent<WomenWaitingChildPatientTreatment>();
        FitHandOver(site, waiting, chair, seat, kWaitingPad, ui::Sprite::Emoji("👶"));
        waiting.m_PatientTreatmentType = PatientTreatmentType::Chair;
        waiting.m_PatientRecept = waiting.gameObject().AddComponent<Recept>();
        // She asks for the swaddled baby and not for the blanket. The four entries match the four
        // kinds that can be fetched from a crib's baby point.
        for (const MedicineType blanket : kBlankets)
            waiting.m_PatientRecept->m_PacientTreatmentRecept.push_back(
                {{{Recept::ReturnChildMedicineType(blanket), 1}}});
        bed.m_WomenChildWaitingActivitie = chair;
        bed.m_WomenWaitingChildPatientTreatment = waiting;

        // One Animator for the spot, the free mark and the dirty sheet, so that all three speak to
        // the same one.
        auto& clips = root.AddChild("Bed clips").AddComponent<Animator>(StillController());
        spot.m_Animator = clips;
        EmptyBed& free = AddFreeBed(site, spot, kMotherStretcherStop,
                                    {{{{CrystalPill, 1}}}, {{{CrystalPill, 1}, {CrystalPill2, 1}}}}, site.body);
        free.m_Animator = clips;
        free.m_ActivatePatientTreatment.Subscribe(*spot.GetComponent<ActivateRecept>(),
                                                  &ActivateRecept::ActivatePacientTreatment);

        CleaningBed& cleaning = AddDirtySheetAt(site, bed, clips, kCleanerStands, 90);
        // The sheet holds the free mark because this bed has to be cleaned before the next mother.
        // The crib has no sheet and is freed directly by the fetching of its baby.
        cleaning.m_EmptyBed = free;
        // The mother's bed is left dirty when she takes her baby home.
        waiting.m_CleaningBed = cleaning;

        // The centre is moved 0.9 to the right, giving x from -1.5 to 3.3, so that the rocking
        // chair at 2.6 is inside.
        site.footprint = {4.8f, 3.4f};
        site.footprintCenter = {0.9f, -0.1f};
        site.sale = Sale{.label = LabelEnum::UnlockWomenPatientBedLabel, .padAt = kSalePad};
        Floor& floor = site.floor;
        // BirthWardManagers may be built after this site, so the manager is looked up only when
        // the floor is wired.
        floor.Wire([&floor, &waiting] { waiting.m_ChildBedManager = floor.Get<ChildBedManager>(); });
    };
}

// The supplies name the departments whose pick-up points the nurse may use. Her beds are not
// named: they are found over the whole floor by the kind of treatment they carry.
Fixture BirthNurse(std::vector<std::string> supplies) {
    return [supplies = std::move(supplies)](Site& site) {
        auto& nurse = AddWorker<AiChildBornNurseController>(site, {.role = Role::Midwife});
        Floor& floor = site.floor;
        floor.Wire([&floor, &nurse, supplies] {
            // Two lists, so that each group keeps the floor's order while one group as a whole is
            // put behind the other.
            std::vector<NurseTreatment*> births, waiting;
            for (NurseTreatment* marker : floor.All<NurseTreatment>()) {
                const GameObject& object = marker->gameObject();
                // The marker and the treatment sit on the same object, and the treatment's type
                // tells whose bed it is. A marker of another kind, such as that of an eatery
                // table, fits neither test and is left out.
                if (object.GetComponent<WomenWaitingChildPatientTreatment>()) {
                    waiting.push_back(marker);
                } else if (object.GetComponent<OperationChildBirthTreatment>() ||
                           object.GetComponent<BornChiltPatientTreatment>() ||
                           object.GetComponent<WomenPatientTreatment>()) {
                    births.push_back(marker);
                }
            }
            // The waiting mothers come last.
            for (NurseTreatment* marker : births) nurse.m_AiPatientTreatmentList.emplace_back(*marker);
            for (NurseTreatment* marker : waiting) nurse.m_AiPatientTreatmentList.emplace_back(*marker);
            // Her points follow the order of the supplies as they were passed in.
            for (const std::string& department : supplies) {
                for (MedicinePickUpPosition* point : floor.AllIn<MedicinePickUpPosition>(department))
                    nurse.m_MedicinePickUpPosition.emplace_back(*point);
            }
            // Baby points are recognised by their controller, wherever they are. The cribs'
            // department should therefore not be among the supplies, or its points would be listed
            // twice.
            for (MedicinePickUpPosition* point : floor.All<MedicinePickUpPosition>()) {
                if (point->GetComponent<ChildSpawnerController>()) nurse.m_MedicinePickUpPosition.emplace_back(*point);
            }
        });
    };
}

// One table with two seats and two treatments, for a grown-up and a child, served from one pad.
// The treatments are made after the seats, and the relay on the grown-up's seat comes last because
// it needs all four.
Fixture EateryTable() {
    return [](Site& site) {
        GameObject& root = site.root;
        AddModel(site.body, "Table", Cached(models::EateryTable, kOrange));
        site.body.AddComponent<NavObstacle>(Vec2{1.3f, 0.8f}, Vec2{0, 0.1f});
        site.body.AddComponent<NavObstacle>(Vec2{0.5f, 0.5f},
                                            Vec2{models::kEateryAdultSeat.x, models::kEateryAdultSeat.z});
        site.body.AddComponent<NavObstacle>(Vec2{0.45f, 0.45f},
                                            Vec2{models::kEateryChildSeat.x, models::kEateryChildSeat.z});

        // Both sit with their backs to the camera, facing the table: the grown-up's marker is to the left of its
        // chair, the child's to the right of the high chair, clear of both and of the table.
        const auto seatSpot = [&](const char* name, const Vec3& seat, const Vec3& fromMarker) -> AiPatientActivitie& {
            // These seats face 0, so the offset is not turned round and is taken off here, where
            // the rocking chair adds it. With an offset of 0.5 the marker is 0.5 to the left of
            // the seat; a negative offset puts it to the right.
            AiPatientActivitie& spot = AddSpot(site, root, name, ActivitiesObjectEnum::EateryActivitie,
                                               {seat.x - fromMarker.x, 0, seat.z}, 0, {seat.x, 2.3f, 0});
            spot.gameObject().SetActive(false);
            site.body.AddComponent<OpensWith>().objects.emplace_back(spot.gameObject());
            return spot;
        };
        AiPatientActivitie& adultSeat = seatSpot("Seat", models::kEateryAdultSeat, kEaterySeatFromMarker);
        // Both seats share the same activity, and this mark is what sets the grown-up's seat
        // apart. The high chair keeps its default.
        adultSeat.m_EnvironmentType = EnvironmentType::AdditionalActivities;
        AiPatientActivitie& childSeat = seatSpot("High chair", models::kEateryChildSeat, kArmchairSeatFromMarker);

        constexpr Vec3 kPadAt{0, 0, -1.35f};
        constexpr float kTop = models::kEateryTableTop;
        // Fits what the two treatments have in common. The x is that of the seat, so that an order
        // is laid before the one who eats it.
        const auto fit = [&](EateryTreatment& table, AiPatientActivitie& spot, float x) {
            table.m_PatientTreatmentType = PatientTreatmentType::Chair;
            table.m_AiPatientActivitie = spot;
            table.m_Recept = table.gameObject().AddComponent<Recept>();
            // Each order has one dish, with or without a juice; there is no order for juice alone.
            table.m_Recept->m_PacientTreatmentRecept = {{{{EateryBurger, 1}, {JuiceCup, 1}}},
                                                        {{{EateryChicken, 1}, {JuiceCup, 1}}},
                                                        {{{EateryBurger, 1}}},
                                                        {{{EateryChicken, 1}}}};
            table.m_JuiceMovingPosition = root.AddChild("Cup place", {x + 0.2f, kTop, 0.05f});
            table.m_LunchMovingPosition = root.AddChild("Plate", {x - 0.05f, kTop, 0.05f});
            // The plate also serves as the general place for what is handed over, so that a dish
            // moves to where it will be shown.
            table.m_MedicineMovingPosition = table.m_LunchMovingPosition;
            table.m_ReceptPosition = root.AddChild("Order", {x, 2.3f, 0});
            table.m_AiMovingPosition = site.AddMarker(table.gameObject(), "Waitress", kPadAt, 0);
            // Puts the dish on the table from the start, but hidden, so that the treatment only
            // has to show it. Place and model are both children of the root, so the local position
            // can be taken over as it is, raised by the kind's resting height.
            const auto onTable = [&](const char* name, MedicineType kind, const Transform& at) -> Ref<GameObject> {
                const MeshPtr model = ItemModel(kind);
                // A kind without a model gives an empty reference instead of an invisible object.
                if (!model) return nullptr;
                GameObject& shown = AddModel(root, name, model, at.localPosition() + RestingLift(kind));
                shown.SetActive(false);
                return shown;
            };
            // Reads the places set a few steps above, so these three have to come after them.
            table.m_Juice = onTable("Juice", JuiceCup, *table.m_JuiceMovingPosition);
            table.m_BurgerObject = onTable("Burger", EateryBurger, *table.m_LunchMovingPosition);
            table.m_ChickenObject = onTable("Chicken", EateryChicken, *table.m_LunchMovingPosition);
        };

        GameObject& adultObject = root.AddChild("Table treatment");
        // Stays off even when the table is bought: unlike the seats, it is not given to an
        // OpensWith. The relay on the seat holds both treatments.
        adultObject.SetActive(false);
        adultObject.SetTag(tags::kPatientTreatment);
        adultObject.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, kPadAt + Vec3{0, 1, 0});
        adultObject.AddComponent<NurseTreatment>();
        auto& adult = adultObject.AddComponent<JanitorPatientTreatment>();
        fit(adult, adultSeat, models::kEateryAdultSeat.x);
        GameObject& pad = adultObject.AddChild("Pad", kPadAt);
        adult.m_RugPlane = AddRug(pad, {}, {.size = {1.4f, 1.1f}, .icon = ui::Sprite::Emoji("🍔")});
        adult.m_RugPlaneHolder = pad;
        adult.m_CostumerTips = stations::AddSitePile(site, kPadAt + Vec3{1.3f, 0, 0.2f});
        adult.m_ParticalSystemLastHealh = AddEffect(root, "Yum", {0, 1.5f, -0.3f},
                                                    {.shape = Effect::Shape::Sparkle,
                                                     .colors = {kOrange, kStar},
                                                     .burst = 12,
                                                     .lifetime = 0.8f,
                                                     .size = {0.12f, 0.22f},
                                                     .speed = {0.6f, 1.2f},
                                                     .spread = 50});

        // The child's order is handed over on the same pad, and paid for by the grown-up.
        GameObject& childObject = root.AddChild("High chair treatment");
        childObject.SetActive(false);
        childObject.SetTag(tags::kPatientTreatment);
        // The same box as the grown-up's, because both orders are brought to the one pad.
        childObject.AddComponent<BoxCollider>(Vec3{1.6f, 2, 1.4f}, kPadAt + Vec3{0, 1, 0});
        childObject.AddComponent<NurseTreatment>();
        auto& child = childObject.AddComponent<ChildJanitorPatientTreatment>();
        fit(child, childSeat, models::kEateryChildSeat.x);
        // The child borrows the rug but gets no pad holder, no pay pile and no effect; those
        // remain with the grown-up's treatment.
        child.m_RugPlane = adult.m_RugPlane;
        adult.m_ChildJanitorPatientTreatment = child;

        // Sits on the grown-up's seat, beside that spot's own component, and ties both seats to
        // both treatments so that the two can be served as one party.
        auto& relay = adultSeat.gameObject().AddComponent<ActivateEateryRecept>();
        relay.m_JanitorPacientTreatment = adult;
        relay.m_JanitorChildPacientTreatment = child;
        relay.m_ParientActivitie = adultSeat;
        relay.m_ChildActivitie = childSeat;

        site.footprint = {3.2f, 3.0f};
        site.footprintCenter = {0, -0.3f};
        site.sale = Sale{.label = LabelEnum::UnlockEateryTableLabel, .padAt = kSalePad};
    };
}

}  // namespace velmora::content
