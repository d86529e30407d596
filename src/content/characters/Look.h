#pragma once

#include "content/kit/Palette.h"

namespace velmora::content {

enum class Age { Adult, Child, Baby };
enum class Skin { Light, Tan, Dark };
enum class Hair { Bald, Short, Quiff, Curly, Bob, Bun, Ponytail, Pigtails };
enum class Outfit { Shirt, Striped, Dress, Scrubs, Coat, Overalls, Apron, Vest, Gown };
enum class Hat { None, NurseCap, Cap, HardHat, ScrubCap, HeadMirror, ChefHat, Beret, Headband, NightCap };

/// Things worn besides the outfit; combine them with `|`.
enum Accessory : unsigned {
    kGlasses = 1 << 0,
    kGoggles = 1 << 1,
    kMask = 1 << 2,
    kStethoscope = 1 << 3,
    kMoustache = 1 << 4,
    kHeadphones = 1 << 5,
    kBowTie = 1 << 6,
};

/// What visibly ails a patient; combine them with `|`. Anyone with an ailment looks unhappy.
enum Ailment : unsigned {
    kGreenFace = 1 << 0,
    kFever = 1 << 1,  ///< A flushed face, an ice bag and a thermometer.
    kCold = 1 << 2,   ///< A red nose and a scarf.
    kSpots = 1 << 3,
    kPale = 1 << 4,
    kBump = 1 << 5,
    kDizzy = 1 << 6,  ///< Crossed-out eyes and a ring of stars.
    kHeadBandage = 1 << 7,
    kNeckBrace = 1 << 8,
    kArmCast = 1 << 9,
    kLegCast = 1 << 10,
    kNoArm = 1 << 11,
    kNoLeg = 1 << 12,
    kBelly = 1 << 13,
    kToothache = 1 << 14,
    kGloom = 1 << 15,  ///< A rain cloud overhead.
    kSleepless = 1 << 16,
};

/// Everything that decides how a character looks. `CharacterMesh` turns it into a body.
struct Look {
    Age age = Age::Adult;
    Skin skin = Skin::Light;
    Hair hair = Hair::Short;
    Color hairColor = Color::Hex(0x6B4430);
    Outfit outfit = Outfit::Shirt;
    Color top = palette::kSky;
    Color bottom = palette::kNavy;
    /// The hat, and the outfit's second colour: stripes, apron, the shirt under a coat.
    Color trim = palette::kWhite;
    Hat hat = Hat::None;
    unsigned accessories = 0;
    unsigned ailments = 0;

    Look With(unsigned moreAilments) const {
        Look look = *this;
        look.ailments |= moreAilments;
        return look;
    }
};

Color SkinColor(Skin skin);

}  // namespace velmora::content
