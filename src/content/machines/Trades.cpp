/*
 * Maps item kinds to the paint on the stands that handle them, using two switches and no stored
 * state. TradeColor gives a single colour for a finished item. IngredientStyleOf gives an
 * ingredient both a colour and a container shape, and passes any kind it does not list on to
 * TradeColor. TradeColor has a default as well, so every kind gets an answer.
 */
#include "content/machines/Trades.h"

#include "content/kit/Palette.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum MedicineType;
using enum models::IngredientLook;

// These tints add to the shared palette. Some serve both switches so that a product and its
// ingredient match: kSerum paints the Syringe shelf and the Syringe_Ingridient_2 bottle, and
// changing it alters both.
constexpr Color kSyrup = Color::Hex(0xE0408A);
constexpr Color kSerum = Color::Hex(0x4FD86B);
constexpr Color kCrystal = Color::Hex(0x52DDF0);
constexpr Color kOintmentGreen = Color::Hex(0x3FBF7F);
constexpr Color kOintmentBlue = Color::Hex(0x3D7BE0);
constexpr Color kAmber = Color::Hex(0xF2A93B);
constexpr Color kRose = Color::Hex(0xE8577A);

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
        // The upgraded kinds share one gold, so colour alone does not tell them apart.
        case Upgraded_Pill:
        case Upgraded_Syrup:
        case Upgraded_Bandage:
        case Upgraded_Syringe:
            return kGold;
        case Toilet_Paper:
            return kSky;
        // The second floor.
        case Ointment:
            return kMint;
        case Ointment_Color_1:
            return kOintmentGreen;
        case Ointment_Color_2:
        case OperationBandage:
            return kOintmentBlue;
        case OperationToolBox:
        case Scissors:
            return kSteel;
        case Dropper_1:
            return kAmber;
        case Dropper_2:
            return kRose;
        case LegPrinted:
        case ArmPrinted:
            return kSilver;
        case LegGoldPrinted:
        case ArmGoldPrinted:
            return kGold;
        // A kind without its own case, ingredients included, turns teal with no error, so a newly
        // added kind is easy to overlook here.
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
        // The second floor.
        case Ointment_Ingridient_1:
            return {kCream, Bottle};
        case Ointment_Ingridient_2:
            return {kLeaf, Box};
        case Ointment_ColorPaint_Ingridient_1:
            return {kOintmentGreen, Bottle};
        case Ointment_ColorPaint_Ingridient_2:
            return {kOintmentBlue, Bottle};
        case OperationBandage_Ingridient_Bandage:
            return {kWhite, Box};
        case OperationBandage_Ingridient_Paint:
            return {kNavy, Bottle};
        case OperationToolBox_Ingridient_Metal:
        case MetalIngridiant:
            return {kSteel, Box};
        case GoldIngridiant:
            return {kGold, Box};
        // Both ingredients of a dropper take the colour TradeColor gives the finished dropper.
        case Dropper1_Ingridiant_1:
        case Dropper1_Ingridiant_2:
            return {kAmber, Bottle};
        case Dropper2_Ingridiant_1:
        case Dropper2_Ingridiant_2:
            return {kRose, Bottle};
        default:
            // Pill, for example, has no case above, so it becomes {kRed, Box}.
            return {TradeColor(kind), Box};
    }
}

}  // namespace velmora::content
