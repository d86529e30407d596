/*
 * Compile-time colours shared by meshes and interface widgets, with two helpers that blend a
 * colour towards a paler or a deeper shade. Being inline constexpr, the constants can be included
 * from several source files without clashing. Order matters here: an alias or a helper may only
 * use a colour declared above it, so ink, emergency red and white come before the code that reads
 * them.
 */
#pragma once

#include "engine/core/Math.h"

/// The game's colours. Scenery takes the pale ones; the saturated ones are kept for what the player can use.
namespace velmora::content::palette {

// Also the outline and plus sign of price labels and the filling ring of timer labels, so a change
// here recolours those too.
inline constexpr Color kCash = Color::Hex(0x5FCB52);
inline constexpr Color kStar = Color::Hex(0xFFC933);
inline constexpr Color kGem = Color::Hex(0xB765F0);
inline constexpr Color kTicket = Color::Hex(0xFF7A59);
inline constexpr Color kEmergency = Color::Hex(0xEF4B4B);
// Darker blends towards this colour, so changing it shifts the derived dark shades as well.
inline constexpr Color kInk = Color::Hex(0x27364B);

// Each floor's accent, from the ground up.
inline constexpr Color kTeal = Color::Hex(0x35C2B4);
inline constexpr Color kBlue = Color::Hex(0x4A9BF0);
inline constexpr Color kLavender = Color::Hex(0xA893EE);
inline constexpr Color kPeach = Color::Hex(0xFFA987);

// An alias: a new emergency colour changes this one with it.
inline constexpr Color kRed = kEmergency;
inline constexpr Color kOrange = Color::Hex(0xFF9A36);
inline constexpr Color kYellow = Color::Hex(0xFFD84D);
inline constexpr Color kGreen = Color::Hex(0x62C966);
inline constexpr Color kMint = Color::Hex(0x9BE6CC);
inline constexpr Color kSky = Color::Hex(0x9CD6FA);
inline constexpr Color kNavy = Color::Hex(0x3A5689);
inline constexpr Color kPurple = Color::Hex(0x9562E0);
inline constexpr Color kPink = Color::Hex(0xFF86B4);

// Materials.
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kWall = Color::Hex(0xF7F4EE);
inline constexpr Color kCream = Color::Hex(0xFBEBC8);
inline constexpr Color kSilver = Color::Hex(0xD5DEE7);
inline constexpr Color kSteel = Color::Hex(0x9FB0C2);
inline constexpr Color kSlate = Color::Hex(0x5C6E85);
inline constexpr Color kGold = Color::Hex(0xF5B92E);
inline constexpr Color kGlass = Color::Hex(0xBFE9F7);
inline constexpr Color kScreen = Color::Hex(0x21455E);
inline constexpr Color kWood = Color::Hex(0xE0AE72);
inline constexpr Color kDarkWood = Color::Hex(0x9C6B43);
inline constexpr Color kCardboard = Color::Hex(0xD9A362);
inline constexpr Color kLeaf = Color::Hex(0x4DB562);
inline constexpr Color kLawn = Color::Hex(0x9BD878);
inline constexpr Color kPaving = Color::Hex(0xE4DFD6);
inline constexpr Color kAsphalt = Color::Hex(0x7D8899);

// An amount of 0 keeps the colour and 1 gives white; the adverts pass 0.5 for a shade halfway to
// white.
constexpr Color Lighter(Color color, float amount = 0.4f) {
    return Lerp(color, kWhite, amount);
}
/// Shades towards the ink rather than black, so that dark parts stay colourful.
constexpr Color Darker(Color color, float amount = 0.25f) {
    return Lerp(color, kInk, amount);
}

}  // namespace velmora::content::palette
