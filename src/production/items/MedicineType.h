/*
 * Defines the kinds once, as a macro that applies another macro to each name. The enum here
 * expands the list into enumerators, and MedicineType.cpp expands the same list into strings, so a
 * kind's value is also the index of its name. For example, Syringe stands third, has the value 2,
 * and finds its name at index 2. Code that needs another table by kind can expand the list in the
 * same way and stay in step with both.
 */
#pragma once

#include <cstddef>
#include <string_view>

// Every kind of carried item. A kind's position is its value, which other tables rely on: append, never reorder.
// clang-format off
#define VELMORA_MEDICINE_TYPES(KIND) \
    KIND(Pill) KIND(Bandage) KIND(Syringe) KIND(ElectricShock) KIND(Andrenaline) KIND(SpecBandage) \
    KIND(SpecialSyrup) KIND(Pill_BagIgridiant) KIND(Pill_BottleIgridiant) KIND(SimpleSyrup_Pink_Bottle_Igridiant) \
    KIND(SimpleSyrup_Purple_Bottle_Igridiant) KIND(Syrup) KIND(Bandage_Thread_Ingridient1) \
    KIND(Bandage_Thread_Ingridient2) KIND(Syringe_Ingridient_1) KIND(Syringe_Ingridient_2) KIND(Toilet_Paper) \
    KIND(Upgraded_Pill) KIND(Upgraded_Syrup) KIND(Upgraded_Bandage) KIND(Upgraded_Syringe) \
    KIND(Ointment_Ingridient_2) KIND(Ointment_Ingridient_1) KIND(Ointment) KIND(Ointment_ColorPaint_Ingridient_1) \
    KIND(Ointment_ColorPaint_Ingridient_2) KIND(Ointment_Color_1) KIND(Ointment_Color_2) KIND(OperationBandage) \
    KIND(OperationBandage_Ingridient_Bandage) KIND(OperationBandage_Ingridient_Paint) KIND(OperationToolBox) \
    KIND(OperationToolBox_Ingridient_Metal) KIND(Dropper_1) KIND(Dropper_2) KIND(Dropper1_Ingridiant_1) \
    KIND(Dropper1_Ingridiant_2) KIND(Dropper2_Ingridiant_1) KIND(Dropper2_Ingridiant_2) KIND(Scissors) \
    KIND(LegPrinted) KIND(ArmPrinted) KIND(LegGoldPrinted) KIND(ArmGoldPrinted) KIND(MetalIngridiant) \
    KIND(GoldIngridiant) KIND(TherapyMedicine) KIND(TherapyIngridiant1) KIND(TherapyIngridiant2) KIND(Vinyl) \
    KIND(VinylBlue) KIND(VinylOrange) KIND(VinylIngridiant1) KIND(VinylIngridiant2) KIND(PaintSetIngridiant1) \
    KIND(PaintSetIngridiant2) KIND(PaintSet) KIND(PaintCanvas) KIND(PaintCanvasIngridiant1) \
    KIND(PaintCanvasIngridiant2) KIND(Prescription) KIND(PrescriptionBlue) KIND(PrescriptionPurple) \
    KIND(PrescriptionIngridiant1) KIND(PrescriptionIngrdiant2) KIND(PrescriptionBlueIngridiant) \
    KIND(PrescriptionPurpleIngridiant) KIND(SleepingPill) KIND(SleepingGreenPill) KIND(SleepingYellowPill) \
    KIND(SleepingPillIngridiant1) KIND(SleepingPillIngridiant2) KIND(SleepingGreenPillIngridiant) \
    KIND(SleepingYellowPillIngridiant) KIND(DonutChocolate) KIND(DonutStrawberry) KIND(DonutChocolateIngridiant) \
    KIND(DonutStrawberryIngridiant) KIND(CofeCup) KIND(CoffeBeansIngridiant) KIND(KidPill) KIND(KidPillIngridiant1) \
    KIND(KidPillIngridiant2) KIND(KidPill1) KIND(KidPill1Ingridiant1) KIND(KidPill2) KIND(KidPill2Ingridiant1) \
    KIND(ToothBrush) KIND(ToothPasta) KIND(ToothPastaIngridient1) KIND(ToothPastaIngridient2) \
    KIND(ToothBrushIngridient1) KIND(ToothBrushIngridient2) KIND(Termomiter) KIND(LetterCube) \
    KIND(LetterCubeIngridient1) KIND(LetterCubeIngridient2) KIND(TeddyBear) KIND(TeddyBearIngridient1) \
    KIND(TeddyBearIngridient2) KIND(VitaminA) KIND(VitaminAIngridient1) KIND(VitaminAIngridient2) KIND(VitaminB) \
    KIND(VitaminBIngridient) KIND(VitaminC) KIND(VitaminCIngridient) KIND(Blanket) KIND(BlanketIngridient1) \
    KIND(BlanketIngridient2) KIND(BlanketB) KIND(BlanketBIngridient) KIND(BlanketC) KIND(BlanketCIngridient) \
    KIND(BlanketD) KIND(BlanketDIngridient) KIND(MilkBottle) KIND(MilkBottleIngridient1) KIND(MilkBottleIngridient2) \
    KIND(BlanketChild) KIND(BlanketChildB) KIND(BlanketChildC) KIND(BlanketChildD) KIND(JuiceCup) KIND(Diaper) \
    KIND(DiaperIngridient1) KIND(DiaperIngridient2) KIND(CrystalPill) KIND(CrystalPillIngridient1) \
    KIND(CrystalPillIngridient2) KIND(CrystalPill2) KIND(CrystalPill2Ingridient) KIND(EateryBurger) \
    KIND(EateryChicken) KIND(EateryBurgerIngridient) KIND(EateryChickenIngridient)
// clang-format on

namespace velmora {

// No enumerator sets a value, so they run from 0 without gaps. An insertion in the middle of the
// list would shift every kind after it, and a table or stored number made with the old values
// would then point at the wrong kind.
enum class MedicineType {
// The list puts no separators between its entries, so the comma has to come from this macro:
// KIND(Pill) KIND(Bandage) becomes "Pill, Bandage,". The comma left after the last name is legal
// in an enum.
#define VELMORA_ENUMERATOR(name) name,
    VELMORA_MEDICINE_TYPES(VELMORA_ENUMERATOR)
#undef VELMORA_ENUMERATOR
};

inline constexpr std::size_t kMedicineTypeCount = static_cast<std::size_t>(MedicineType::EateryChickenIngridient) + 1;

/// The kind's identifier, for object names, logs and reports; never for the screen.
std::string_view NameOf(MedicineType kind);

}  // namespace velmora
