#include "content/machines/Trades.h"

#include "content/kit/Palette.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using enum models::IngredientLook;

constexpr Color kSyrup = Color::Hex(0xE0408A);
constexpr Color kSerum = Color::Hex(0x4FD86B);
constexpr Color kCrystal = Color::Hex(0x52DDF0);

}  // namespace

Color TradeColor(MedicineType kind) {
    switch (kind) {
        case Pill:
            return kRed;
        case Syrup:
            return kSyrup;
        case Bandage:
            return kOrange;
        case Syringe:
            return kSerum;
        case Upgraded_Pill:
        case Upgraded_Syrup:
        case Upgraded_Bandage:
        case Upgraded_Syringe:
            return kGold;
        case Toilet_Paper:
            return kSky;
        default:
            return kTeal;
    }
}

IngredientStyle IngredientStyleOf(MedicineType kind) {
    switch (kind) {
        case Pill_BagIgridiant:
            return {kCream, Box};
        case Pill_BottleIgridiant:
            return {kBlue, Bottle};
        case SimpleSyrup_Pink_Bottle_Igridiant:
            return {kPink, Bottle};
        case SimpleSyrup_Purple_Bottle_Igridiant:
            return {kPurple, Bottle};
        case Bandage_Thread_Ingridient1:
            return {kOrange, Box};
        case Bandage_Thread_Ingridient2:
            return {kTeal, Box};
        case Syringe_Ingridient_1:
            return {kCrystal, Box};
        case Syringe_Ingridient_2:
            return {kSerum, Bottle};
        default:
            return {TradeColor(kind), Box};
    }
}

}  // namespace velmora::content
