/*
 * Defines the patients of the hospital: what they suffer from, how each disease looks, what its
 * medicine earns and how a character is put together. The tables at the top drive the rest, since
 * Diseases turns each row into meshes and animations that BuildPatientCharacter gives to the skin
 * component. The pool fixtures store one building function per variant and create no character
 * themselves. Adults and children go through the same builder and differ in their look, their seat
 * animations and their table. The remaining fixtures set up the registries and the exit, and
 * AddPatientCare equips the player.
 */
#include <algorithm>

#include "content/characters/Character.h"
#include "content/floor/Floor.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/labels/Labels.h"
#include "content/models/ChildRooms.h"
#include "content/stations/StationParts.h"
#include "content/stations/Stations.h"
#include "content/ui/Widgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "patients/agent/AiPatientActivitiesManager.h"
#include "patients/agent/AiPatientAdditionalActivities.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/AiPatientSmiles.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/agent/PatientAnimationEvents.h"
#include "patients/agent/PatientPools.h"
#include "patients/amenities/ToiletActivitie.h"
#include "patients/beds/CleaningSpotManager.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/PacientReceptLabel.h"
#include "patients/prescriptions/PatientReceptManager.h"
#include "production/drop/GiveMedicineToPacientAtBad.h"
#include "production/items/MedicineHolder.h"
#include "production/player/PlayerHints.h"
#include "staff/AiMover.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;

/// Over the patient's head, where its card and its thanks float.
constexpr Vec3 kOverHead{0, 2.05f, 0};
// Used for the navigation agent of adults; BuildChild sets it back to 0 for children.
constexpr float kPatientRadius = 0.3f;
/// An accompanying child walks at its parent's side, a little behind.
constexpr Vec3 kChildBeside{0.65f, 0, -0.35f};

/// What one item earns, in bills of 1.
const std::vector<MedicineCost> kPrices{
    {Pill, 30},
    {Syrup, 60},
    {Bandage, 60},
    {Syringe, 75},
    {ElectricShock, 100},
    {Andrenaline, 100},
    {SpecBandage, 100},
    {SpecialSyrup, 100},
    {Upgraded_Pill, 120},
    {Upgraded_Syrup, 150},
    {Upgraded_Bandage, 150},
    {Upgraded_Syringe, 180},
    // The second floor's.
    {Ointment, 90},
    {Ointment_Color_1, 120},
    {Ointment_Color_2, 120},
    {OperationBandage, 110},
    {OperationToolBox, 130},
    {Dropper_1, 140},
    {Dropper_2, 160},
    {Scissors, 100},
    {ArmPrinted, 170},
    {LegPrinted, 170},
    {ArmGoldPrinted, 260},
    {LegGoldPrinted, 260},
    // The third floor's: its steps cost about ten times the first floor's.
    {TherapyMedicine, 375},
    {VinylBlue, 450},
    {VinylOrange, 450},
    {PaintSet, 425},
    {PaintCanvas, 375},
    {Prescription, 400},
    {PrescriptionBlue, 500},
    {PrescriptionPurple, 550},
    {SleepingPill, 425},
    {SleepingGreenPill, 500},
    {SleepingYellowPill, 550},
    {CofeCup, 100},
    {DonutChocolate, 75},
    {DonutStrawberry, 75},
    // The fourth floor's.
    {Termomiter, 60},
    {KidPill, 150},
    {KidPill1, 180},
    {KidPill2, 200},
    {ToothPasta, 160},
    {ToothBrush, 170},
    {LetterCube, 190},
    {TeddyBear, 210},
    {VitaminA, 180},
    {VitaminB, 200},
    {VitaminC, 220},
    {MilkBottle, 120},
    {Diaper, 130},
    {CrystalPill, 230},
    {CrystalPill2, 260},
    {BlanketChild, 250},
    {BlanketChildB, 250},
    {BlanketChildC, 250},
    {BlanketChildD, 250},
    {Blanket, 90},
    {BlanketB, 90},
    {BlanketC, 90},
    {BlanketD, 90},
    {JuiceCup, 50},
    {EateryBurger, 80},
    {EateryChicken, 90},
};

using ActivitiesOf = ActivitieAnimations (*)();

/// How each disease shows, and how one walks with it.
struct Ailing {
    // The medicine that cures the disease; it becomes m_MedicineNeeded in both entries made from
    // the row.
    MedicineType need;
    // A set of bits, joined with |, so one disease can show several signs at once. Zero means the
    // character looks healthy.
    unsigned ailments;
    // Used only until the diagnosis; after that Diseases switches the patient to the default walk.
    Gait gait = Gait::Trudge;
};
// A medicine without a row here has no disease entry for adults. Each of the 31 rows yields a
// simple and a hard case, so an adult carries 62 entries.
const std::vector<Ailing> kAilings{
    {Pill, kGreenFace},
    {Syrup, kBelly | kCold},
    {Bandage, kArmCast | kBump},
    {Syringe, kSpots | kFever},
    {ElectricShock, kDizzy | kPale},
    {Andrenaline, kPale | kGreenFace},
    {SpecBandage, kHeadBandage | kLegCast, Gait::Limp},
    {SpecialSyrup, kFever | kGreenFace},
    {Ointment, kArmCast | kBump},
    {Ointment_Color_1, kBump | kSpots},
    {Ointment_Color_2, kBump | kFever},
    {OperationBandage, kBelly | kPale},
    {OperationToolBox, kBelly | kGreenFace},
    {Dropper_1, kBelly | kDizzy},
    {Dropper_2, kBelly | kFever},
    {Scissors, kLegCast, Gait::Limp},
    {ArmPrinted, kNoArm},
    {LegPrinted, kNoLeg, Gait::Limp},
    {ArmGoldPrinted, kNoArm | kGloom},
    {LegGoldPrinted, kNoLeg | kGloom, Gait::Limp},
    {TherapyMedicine, kGloom},
    {PaintSet, kGloom | kPale},
    {VinylBlue, kGloom | kGreenFace},
    {SleepingPill, kSleepless},
    {Prescription, kDizzy},
    {PrescriptionBlue, kDizzy | kHeadBandage},
    {PrescriptionPurple, kDizzy | kPale},
    {VitaminA, kPale | kSpots},
    {VitaminB, kPale | kCold},
    {VitaminC, kPale | kFever},
    // A parent who brings a child is well, and walks briskly.
    {KidPill, 0, Gait::Walk},
};

/// How children show what they come with.
const std::vector<Ailing> kChildAilings{
    {KidPill, kFever},           {KidPill1, kFever | kCold},       {KidPill2, kSpots | kFever},
    {ToothPasta, kToothache},    {ToothBrush, kToothache | kBump}, {LetterCube, kGloom},
    {TeddyBear, kGloom | kPale},
};
/// A hard case looks the worse for it.
constexpr unsigned kHardExtra = kPale;

// Maps the look's skin to the type stored with each disease. The switch has no default, so a
// compiler can warn about a new Skin value; the return after it covers values outside the
// enumeration.
SkinType SkinOf(Skin skin) {
    switch (skin) {
        case Skin::Light:
            return SkinType::White;
        case Skin::Tan:
            return SkinType::Asian;
        case Skin::Dark:
            return SkinType::Black;
    }
    return SkinType::White;
}

// Builds two entries per row, simple first and hard second, all from the one healthy look. The
// look has to be the one the character is built with, otherwise the patient would turn into
// someone else when its mesh is swapped.
std::vector<PacientDesease> Diseases(const Look& healthy, const std::vector<Ailing>& ailings) {
    const MeshPtr healed = CharacterMesh(healthy);
    // Shared by every entry, since the walk after the diagnosis does not depend on the disease.
    const AnimationSet walking = Animations({});
    std::vector<PacientDesease> diseases;
    for (const Ailing& ailing : ailings) {
        for (const DeseasesType severity : {DeseasesType::Simple, DeseasesType::Hard}) {
            // The hard case adds kPale to the row's own signs: Syrup shows belly and cold when
            // simple, and belly, cold and pale when hard. A row that already has kPale looks the
            // same in both.
            const unsigned shows = ailing.ailments | (severity == DeseasesType::Hard ? kHardExtra : 0u);
            const MeshPtr ill = CharacterMesh(healthy.With(shows));
            // The ill mesh serves before and after the diagnosis, so a diagnosed patient still
            // looks ill and only its walk changes. The healthy mesh is kept apart for when it is
            // cured.
            diseases.push_back({.m_MedicineNeeded = ailing.need,
                                .m_DeseasesType = severity,
                                .m_SkinType = SkinOf(healthy.skin),
                                .m_MeshDesease = ill,
                                .m_MeshAfterDiagnozeArea = ill,
                                .m_MeshHealty = healed,
                                .m_AnimationOverrideControllerDesease = Animations({.gait = ailing.gait}),
                                .m_AnimationOverrideControllerAfterDiagnoze = walking});
        }
    }
    return diseases;
}

/// The bubble pops up for a moment with a happy face.
ControllerPtr SmileController() {
    const ClipPtr hidden = AnimationClip("Hidden", 0.1f).Scale("Bubble", {{0, Vec3(0)}}).Share();
    // Grows from nothing to 1.15 in 0.2 seconds, settles at full size at 0.3, holds until 1.5 and
    // is gone at 1.8. Starting and ending at zero matches the hidden clip, so neither transition
    // makes the bubble jump.
    const ClipPtr smile =
        AnimationClip("Smile", 1.8f)
            .Scale("Bubble", {{0, Vec3(0)}, {0.2f, Vec3(1.15f)}, {0.3f, Vec3(1)}, {1.5f, Vec3(1)}, {1.8f, Vec3(0)}})
            .Share();
    // The trigger starts the smile, and the exit time of 1 brings it back to hidden once the clip
    // has played through, so nobody has to reset it.
    return AnimatorController()
        .State("Hidden", hidden)
        .State("Smile", smile)
        .Transition("Hidden", "Smile", {.trigger = "Smile"})
        .Transition("Smile", "Hidden", {.exitTime = 1})
        .Share();
}

AiPatientSmiles& AddSmile(GameObject& root) {
    GameObject& sign = AddSign(root);
    sign.SetLocalPosition(kOverHead);
    ui::Image& bubble = AddBubble(sign, {58, 56});
    auto& smile = root.AddComponent<AiPatientSmiles>();
    smile.m_SmileObject = AddIcon(bubble, "Face", {}, {}, 42);
    smile.m_Sprites = {ui::Sprite::Emoji("😊"), ui::Sprite::Emoji("😄"), ui::Sprite::Emoji("🥰")};
    // This animator sits on the sign and is separate from the character's own, so a smile can play
    // over any walk or seat animation.
    smile.m_SmileAnimator = sign.AddComponent<Animator>(SmileController());
    return smile;
}

}  // namespace

// Returns the price of the first matching row, 60 for Syrup, and 0 for a medicine that has none.
// The table is a global filled at start-up, so this must not be called while other globals are
// still being initialised.
int stations::PriceOf(MedicineType medicine) {
    const auto price = std::ranges::find(kPrices, medicine, &MedicineCost::m_MedicineType);
    return price == kPrices.end() ? 0 : price->m_Cost;
}

// Adds the parts first and the patient controller after them, because the controller is given
// references to the parts. The diseases are taken by value and moved into the skin component. It
// leaves m_Child alone, which BuildChild sets on the result.
AiPatientController& stations::BuildPatientCharacter(GameObject& root, const Look& look, ActivitiesOf activities,
                                                     std::vector<PacientDesease> diseases) {
    auto& agent = root.AddComponent<NavAgent>();
    agent.radius = kPatientRadius;
    const Character character = AddCharacter(root, look);
    Animator& animator = character.animator;

    auto& mover = root.AddComponent<AiMover>();
    mover.m_NavMeshAgent = agent;
    mover.m_Animator = animator;
    auto& seats = root.AddComponent<Activities>();
    seats.m_Animator = animator;
    seats.m_ActivitieAnimations = activities();
    auto& recept = root.AddComponent<PacientRecept>();
    // The same label value for which PatientPool sets the card template.
    recept.m_LabelEnum = LabelEnum::PacientRoom;
    recept.m_LabelPosition = root.AddChild("Card", kOverHead);
    // The table that PriceOf reads, so a changed price reaches both the payment and its other
    // users.
    recept.m_MedicineCosts = kPrices;
    auto& skin = root.AddComponent<PacientSkinChange>();
    skin.m_SkinnedMeshRenderer = character.renderer;
    skin.m_Animator = animator;
    skin.m_PacientDeseases = std::move(diseases);

    auto& patient = root.AddComponent<AiPatientController>();
    patient.m_Mover = mover;
    patient.m_NavMeshAgent = agent;
    patient.m_Animator = animator;
    patient.m_Activities = seats;
    patient.m_ToiletActivitie = root.AddComponent<ToiletActivitie>();
    patient.m_PacientRecept = recept;
    patient.m_PacientSkinChange = skin;
    patient.m_Smile = AddSmile(root);
    patient.m_ChildFollowPosition = root.AddChild("Child walks here", kChildBeside);
    // Sits on the character's body, not on the root where the controller is, and so needs a link
    // back to it.
    character.body.AddComponent<PatientAnimationEvents>().m_AiPAtientController = patient;
    animator.SetOverrides(Animations({}));
    return patient;
}

namespace {

// Passes one look to both the character and its diseases, which keeps the ill and healed meshes
// those of the same person.
AiPatientController& BuildPatient(GameObject& root, const Look& look, ActivitiesOf activities,
                                  const std::vector<Ailing>& ailings) {
    return stations::BuildPatientCharacter(root, look, activities, Diseases(look, ailings));
}

/// A child, who climbs onto seats by its stool and follows its parent.
void BuildChild(GameObject& root, int variant) {
    // Takes the adults' path with the child's look, seats and table, then changes what differs.
    // The changes have to follow the build, which sets the agent's radius to 0.3.
    AiPatientController& child = BuildPatient(root, ChildLook(variant), stations::ChildActivities, kChildAilings);
    child.m_Child = true;
    // It keeps to its parent's side: neither steps round the other, which could wedge them in a doorway.
    child.m_NavMeshAgent->radius = 0;
    // Added to the animator's object, next to the character's animations, and given both the child
    // and its stool.
    auto& clips = child.m_Animator->gameObject().AddComponent<ChildAnimationsEvents>();
    clips.m_PatientController = child;
    GameObject& stool = AddModel(root, "Stool", Cached(models::StepStool));
    // Starts hidden; the animation events get hold of it through m_Stairs.
    stool.SetActive(false);
    clips.m_Stairs = stool;
}

/// The card over a patient: a row for each medicine still wanted, with its picture and how many.
void BuildPrescriptionCard(GameObject& root) {
    constexpr float kRowHeight = 32;  // 0.4 m, by which a card that lacks a row hangs lower
    constexpr float kPadding = 6;
    constexpr float kWidth = 96;
    // Room for the most rows plus the padding above and below: three rows would make 3 * 32 + 2 *
    // 6 = 108.
    constexpr float kHeight = PacientReceptLabel::kMostRows * kRowHeight + 2 * kPadding;
    GameObject& sign = AddSign(root);
    // The top stays put as rows go, so that a short card's bottom stays at the full card's.
    ui::Image& card = AddCard(sign, "Card", {{0, kHeight}, {kWidth, kHeight}, ui::kCenter, ui::kTop});
    card.cornerRadius = 18;
    card.outline = {4, kCash};
    auto& rows = card.gameObject().AddComponent<ui::Layout>();
    rows.padding = kPadding;
    rows.fitToContent = true;

    auto& label = root.AddComponent<PacientReceptLabel>();
    label.m_Background = card;
    label.iconOf = ItemIcon;
    // The rim tells the severity: the cash colour for a simple disease and the emergency colour
    // for a hard one.
    label.m_ReceptsBackground = {{.m_DeseasesType = DeseasesType::Simple, .rim = kCash},
                                 {.m_DeseasesType = DeseasesType::Hard, .rim = kEmergency}};
    // All rows are made up front, as many as a card can ever hold, and registered with their icon
    // and count so that the label can fill them in later. The count starts empty.
    for (int row = 0; row < PacientReceptLabel::kMostRows; ++row) {
        // The plate is fully transparent and serves to hold the icon and the number. Its width is
        // the card's less the padding on both sides, 96 - 12 = 84.
        ui::Image& line = AddPlate(card, "Row", {{}, {kWidth - 2 * kPadding, kRowHeight}}, kWhite.WithAlpha(0));
        ui::Image& icon = AddIcon(line, "Item", {}, {-19, 0}, 30);
        ui::Text& count = AddText(line, "Count", "", {{20, 0}, {44, 30}}, 24);
        label.m_Text.push_back({line.gameObject(), icon, count});
    }
}

}  // namespace

Fixture PatientRegistries() {
    return [](Site& site) {
        GameObject& root = site.root;
        root.AddChild("Room spots").AddComponent<AiPatientActivitiesManager>();
        root.AddChild("Extra stops").AddComponent<AiPatientAdditionalActivities>();
        root.AddChild("Dirty beds").AddComponent<CleaningSpotManager>();
        root.AddChild("Diseases").AddComponent<MedicineManager>();
        auto& beds = root.AddChild("Ward beds").AddComponent<PatientBedManager>();

        Floor& floor = site.floor;
        // The beds come from other sites, so the search is left to the floor's wiring. The
        // registry is captured by reference and must still exist when the callback runs.
        floor.Wire([&floor, &beds] {
            // Each bed goes into exactly one list: m_ChildBornEmptyBed when its m_ChildBed is set,
            // m_EmptyBedList otherwise.
            for (EmptyBed* bed : floor.All<EmptyBed>()) {
                (bed->m_ChildBed ? beds.m_ChildBornEmptyBed : beds.m_EmptyBedList).emplace_back(*bed);
            }
        });
    };
}

Fixture PatientPool() {
    return [](Site& site) {
        // Children use the same label value, and ChildPatientPool sets no template of its own, so
        // their cards depend on this one.
        SetLabelTemplate(LabelEnum::PacientRoom, BuildPrescriptionCard);
        auto& pool = site.root.AddChild("Patients").AddComponent<AiPatientCharacterSpawner>();
        for (int variant = 0; variant < kPatientVariants; ++variant) {
            // Stores a function that builds the patient on the root it is given. The variant is
            // captured by value because the loop variable is gone by the time the function is
            // called.
            pool.m_AiPatientController.emplace_back([variant](GameObject& root) {
                BuildPatient(root, PatientLook(variant), stations::PatientActivities, kAilings);
            });
        }
    };
}

Fixture ChildPatientPool() {
    return [](Site& site) {
        auto& pool = site.root.AddChild("Children").AddComponent<AiChildPatientCharacterSpawner>();
        for (int variant = 0; variant < kChildVariants; ++variant) {
            // The index selects the child's look, so the pool gets one builder for each of the
            // kChildVariants looks.
            pool.m_AiPatientController.emplace_back([variant](GameObject& root) { BuildChild(root, variant); });
        }
    };
}

Fixture HospitalExit() {
    return [](Site& site) {
        auto& exit = site.root.AddComponent<LeaveHospitalPositions>();
        // Placed at the site's origin and turned by 180 degrees. DoctorOffice also uses this
        // marker as the place where its patients appear.
        exit.m_LeavePosition = site.AddMarker(site.root, "Way out", {}, 180);
        site.footprint = {0.8f, 0.8f};
    };
}

void AddPatientCare(GameObject& player) {
    player.AddComponent<PatientReceptManager>();
    auto& hands = player.AddComponent<GiveMedicineToPacientAtBad>();
    // Both lookups happen once, here, so the MedicineHolder and the PlayerHints must already be on
    // the player or its children when this is called.
    hands.m_MedicineHolder = player.GetComponentInChildren<MedicineHolder>();
    hands.m_PlayerHints = player.GetComponentInChildren<PlayerHints>();
}

}  // namespace velmora::content
