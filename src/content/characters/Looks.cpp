/*
 * Turns a role or a variant number into a Look by combining fixed tables. A person comes from the
 * patient table, and a uniform replaces the clothes while age, skin and hair stay. Staff are
 * therefore patients in uniform and mothers are patients in a gown, so an edit to the patient rows
 * also changes both. Variant numbers wrap round their table, so callers may simply keep counting.
 */
#include "content/characters/Looks.h"

#include <algorithm>
#include <array>

namespace velmora::content {
namespace {

using namespace palette;

constexpr Color kBrownHair = Color::Hex(0x7A4A2E);
constexpr Color kBlackHair = Color::Hex(0x38323F);
constexpr Color kBlondHair = Color::Hex(0xF2C562);
constexpr Color kGingerHair = Color::Hex(0xDB6F35);
constexpr Color kGreyHair = Color::Hex(0xD3D6DE);
constexpr Color kDenim = Color::Hex(0x5583C4);

// The fields of a Look that a role decides. What is absent here, such as hair and ailments, stays
// with the person who wears the uniform.
struct Uniform {
    Role role;
    Outfit outfit;
    Color top;
    Color bottom;
    Color trim;
    Hat hat;
    unsigned accessories;
};

// clang-format off
constexpr Uniform kUniforms[] = {
    {Role::Doctor,          Outfit::Coat,     kWhite,    kNavy,     kBlue,     Hat::None,       kStethoscope | kGlasses},
    {Role::Nurse,           Outfit::Dress,    kPink,     kWhite,    kWhite,    Hat::NurseCap,   0},
    {Role::HeadNurse,       Outfit::Dress,    kGem,      kWhite,    kStar,     Hat::NurseCap,   kStethoscope},
    {Role::Receptionist,    Outfit::Vest,     kWhite,    kNavy,     kTeal,     Hat::None,       kHeadphones | kBowTie},
    {Role::Pharmacist,      Outfit::Coat,     kMint,     kSlate,    kGreen,    Hat::Cap,        kGlasses},
    {Role::StorageWorker,   Outfit::Vest,     kSlate,    kNavy,     kYellow,   Hat::HardHat,    0},
    {Role::LabWorker,       Outfit::Coat,     kLavender, kSlate,    kPurple,   Hat::None,       kGoggles},
    {Role::Cleaner,         Outfit::Overalls, kYellow,   kBlue,     kBlue,     Hat::Cap,        0},
    {Role::EmergencyDoctor, Outfit::Scrubs,   kRed,      kRed,      kWhite,    Hat::ScrubCap,   kStethoscope},
    {Role::Paramedic,       Outfit::Vest,     kNavy,     kNavy,     kOrange,   Hat::Cap,        0},
    {Role::Radiologist,     Outfit::Apron,    kWhite,    kSlate,    kNavy,     Hat::None,       kGoggles},
    {Role::Surgeon,         Outfit::Scrubs,   kGreen,    kGreen,    kGreen,    Hat::ScrubCap,   kMask},
    {Role::SurgeryNurse,    Outfit::Scrubs,   kSky,      kSky,      kBlue,     Hat::ScrubCap,   kMask},
    {Role::Trainer,         Outfit::Striped,  kOrange,   kInk,      kWhite,    Hat::Headband,   0},
    {Role::Prosthetist,     Outfit::Apron,    kSteel,    kSlate,    kOrange,   Hat::None,       kGoggles | kMoustache},
    {Role::Therapist,       Outfit::Vest,     kCream,    kDarkWood, kLeaf,     Hat::None,       kGlasses | kBowTie},
    {Role::MusicTherapist,  Outfit::Coat,     kPurple,   kInk,      kYellow,   Hat::None,       kHeadphones},
    {Role::ArtTherapist,    Outfit::Apron,    kCream,    kDenim,    kRed,      Hat::Beret,      0},
    {Role::Neurologist,     Outfit::Coat,     kWhite,    kSlate,    kLavender, Hat::HeadMirror, kGlasses},
    {Role::SleepDoctor,     Outfit::Striped,  kNavy,     kNavy,     kSky,      Hat::NightCap,   kStethoscope},
    {Role::Chef,            Outfit::Apron,    kRed,      kSlate,    kWhite,    Hat::ChefHat,    kMoustache},
    {Role::Waitress,        Outfit::Apron,    kDarkWood, kInk,      kCream,    Hat::Headband,   kBowTie},
    {Role::Paediatrician,   Outfit::Coat,     kYellow,   kDenim,    kPeach,    Hat::None,       kStethoscope},
    {Role::Dentist,         Outfit::Scrubs,   kMint,     kWhite,    kTeal,     Hat::HeadMirror, kMask},
    {Role::PlayTherapist,   Outfit::Overalls, kGreen,    kOrange,   kRed,      Hat::Cap,        kBowTie},
    {Role::Sonographer,     Outfit::Scrubs,   kLavender, kLavender, kWhite,    Hat::None,       kGlasses},
    {Role::Midwife,         Outfit::Scrubs,   kPeach,    kPeach,    kPink,     Hat::ScrubCap,   0},
    {Role::PlasterDoctor,   Outfit::Coat,     kSky,      kNavy,     kOrange,   Hat::None,       kGlasses | kMoustache},
    {Role::SurgeryStorageWorker, Outfit::Overalls, kTeal, kNavy,    kWhite,    Hat::ScrubCap,   0},
    {Role::Obstetrician,    Outfit::Coat,     kPink,     kLavender, kWhite,    Hat::ScrubCap,   kStethoscope | kGlasses},
};

// The fields follow the order of Look, and those left out keep its defaults: white trim, no hat,
// no accessories. Row order matters too, because MotherLook picks rows by number; moving one
// changes who appears as a mother or as staff.
constexpr std::array<Look, kPatientVariants> kPatients{{
    {Age::Adult, Skin::Light, Hair::Quiff,    kGingerHair, Outfit::Shirt,    kGreen,    kDenim},
    {Age::Adult, Skin::Tan,   Hair::Bob,      kBlackHair,  Outfit::Dress,    kYellow,   kWhite},
    {Age::Adult, Skin::Dark,  Hair::Curly,    kBlackHair,  Outfit::Striped,  kOrange,   kNavy},
    {Age::Adult, Skin::Light, Hair::Ponytail, kBlondHair,  Outfit::Striped,  kRed,      kDenim},
    {Age::Adult, Skin::Tan,   Hair::Short,    kBlackHair,  Outfit::Shirt,    kBlue,     kWood},
    {Age::Adult, Skin::Dark,  Hair::Bun,      kBlackHair,  Outfit::Dress,    kLavender, kWhite},
    {Age::Adult, Skin::Light, Hair::Bald,     kGreyHair,   Outfit::Vest,     kCream,    kSlate, kDarkWood, Hat::None, kMoustache},
    {Age::Adult, Skin::Tan,   Hair::Bun,      kGreyHair,   Outfit::Dress,    kTicket,   kCream, kCream,    Hat::None, kGlasses},
    {Age::Adult, Skin::Dark,  Hair::Short,    kBrownHair,  Outfit::Overalls, kWhite,    kDenim},
}};

// Built like the adult rows. Age::Child also selects the smaller body and the relatively larger
// head.
constexpr std::array<Look, kChildVariants> kChildren{{
    {Age::Child, Skin::Light, Hair::Pigtails, kGingerHair, Outfit::Dress,    kPink,     kWhite},
    {Age::Child, Skin::Tan,   Hair::Short,    kBlackHair,  Outfit::Striped,  kBlue,     kNavy},
    {Age::Child, Skin::Dark,  Hair::Pigtails, kBlackHair,  Outfit::Dress,    kYellow,   kWhite},
    {Age::Child, Skin::Light, Hair::Quiff,    kBlondHair,  Outfit::Overalls, kRed,      kDenim},
    {Age::Child, Skin::Tan,   Hair::Bob,      kBrownHair,  Outfit::Overalls, kMint,     kPurple},
    {Age::Child, Skin::Dark,  Hair::Curly,    kBlackHair,  Outfit::Shirt,    kGreen,    kOrange},
}};
// clang-format on

Look Dressed(Look look, Role role) {
    // The result is dereferenced at once, so every Role that gets here must have a row in
    // kUniforms. Add the row together with the role.
    const Uniform& uniform = *std::ranges::find(kUniforms, role, &Uniform::role);
    look.outfit = uniform.outfit;
    look.top = uniform.top;
    look.bottom = uniform.bottom;
    look.trim = uniform.trim;
    look.hat = uniform.hat;
    // Replaces the person's accessories instead of adding to them. The moustached patient of row 6
    // loses the moustache as a Surgeon, whose uniform lists only a mask.
    look.accessories = uniform.accessories;
    return look;
}

// Selects the people for a role: these are drawn from MotherLook's short list, all others from the
// whole patient table.
bool IsWorkedByWomen(Role role) {
    return role == Role::Nurse || role == Role::HeadNurse || role == Role::Receptionist || role == Role::Waitress ||
           role == Role::Midwife || role == Role::SurgeryNurse;
}

}  // namespace

Color SkinColor(Skin skin) {
    constexpr std::array kSkins{Color::Hex(0xFFD5B8), Color::Hex(0xEFBA8A), Color::Hex(0xA9704C)};
    // The colours stand in the order of Skin. A new Skin needs its colour here, or the index runs
    // past the end.
    return kSkins[static_cast<std::size_t>(skin)];
}

Look PlayerLook() {
    // Fields not named keep the defaults of Look: an adult with light skin and no ailments.
    return {.hair = Hair::Quiff,
            .hairColor = kBrownHair,
            .outfit = Outfit::Coat,
            .top = kWhite,
            .bottom = Darker(kTeal, 0.15f),
            .trim = kTeal,
            .hat = Hat::HeadMirror,
            .accessories = kStethoscope};
}

Look PlayerLook(Role role) {
    Look look = Dressed(PlayerLook(), role);
    // The player keeps one face through every job. A PlasterDoctor's uniform has glasses and a
    // moustache, and only the glasses remain.
    look.accessories &= ~kMoustache;
    return look;
}

Look StaffLook(Role role, int variant) {
    // Offsetting by the role lets colleagues in different roles look different even when they
    // share a variant number.
    const int person = static_cast<int>(role) + variant;
    // The gown that MotherLook puts on is replaced by the uniform, so only the person is left of
    // it. In the other branch the step of 2 puts neighbouring numbers two rows apart: person 0
    // gets row 4 and person 1 gets row 6.
    return Dressed(IsWorkedByWomen(role) ? MotherLook(person) : PatientLook(2 * person + 4), role);
}

Look PatientLook(int variant) {
    // The cast comes before the remainder, so a negative variant becomes a large unsigned number
    // and still lands inside the table. A signed remainder could be negative.
    return kPatients[static_cast<std::size_t>(variant) % kPatients.size()];
}

Look MotherLook(int variant) {
    // Row numbers in kPatients: the ponytail, the bob and the bun with black hair. Variant 4 gives
    // 4 % 3 = 1, so row 1, the bob.
    constexpr std::array kWomen{3, 1, 5};
    Look look = PatientLook(kWomen[static_cast<std::size_t>(variant) % kWomen.size()]);
    look.outfit = Outfit::Gown;
    // Lightens the colour of the patient's own clothes, so mothers still differ from one another.
    // The trousers' colour can stay, because a gown counts as a skirt: the hips take the top's
    // colour and the legs are bare.
    look.top = Lighter(look.top);
    return look;
}

Look ChildLook(int variant) {
    // Wraps in the same way as PatientLook.
    return kChildren[static_cast<std::size_t>(variant) % kChildren.size()];
}

Look BabyLook(Skin skin, Color romper) {
    // One colour for top and bottom makes the romper a single piece, and Age::Baby adds long
    // sleeves and white shoes. Hair::Bald still gives a baby one small lock, in the default hair
    // colour.
    return {.age = Age::Baby, .skin = skin, .hair = Hair::Bald, .top = romper, .bottom = romper};
}

}  // namespace velmora::content
