/*
 * Builds the label kinds from a single list. VELMORA_LABEL_KINDS applies whatever macro it is
 * given to each name in turn: here once to declare the enumerators and once to count them, and in
 * LabelEnum.cpp to make the table of names. A kind added to the list therefore reaches the enum,
 * the count and the names together and in the same order. The small helper macros are undefined
 * right after use, but the list itself must stay defined for LabelEnum.cpp.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// Every kind of world label: price tags (Unlock...), recipe cards (...ReceptLabel) and status signs.
// clang-format off
#define VELMORA_LABEL_KINDS(KIND) \
    KIND(Reception_Bar_Label) KIND(Medicine_PickUp_Label) KIND(ElectricshockLabel) KIND(AndrenalinLabel) \
    KIND(SpecBandage) KIND(SpecSyrup) KIND(PacientRoom) KIND(CleaningBedLabel) KIND(UnlockAdreanalineLabel) \
    KIND(UnlockSyrupLabel) KIND(UnlockDiagnoseSpot) KIND(UnlockEnergySchock) KIND(UnlockBedLabel) \
    KIND(UnlockSyrengeLabel) KIND(UnlockBandageLabel) KIND(UnlockEmeregncyDoctorLabel) \
    KIND(UnlockPacientReceiverDoctor) KIND(UnlockWareHouseWorkerLabel) KIND(UnlockNurseLabel) \
    KIND(UnlockCleanerLabel) KIND(ExpandLabel) KIND(AreaLockLabel) KIND(UnlockStackSyringe) KIND(UnlockStackPill) \
    KIND(UnlockStackBandage) KIND(PatientMoveInTheBedLabel) KIND(PillMachineLabel) KIND(MachineWorkingLabel) \
    KIND(SyrupMachineLabel) KIND(DiagnozeRoomLabel) KIND(WareHouseMedicineCountLabel) KIND(BandageMachineLabel) \
    KIND(SyringeMachineLabel) KIND(UnlockSyringeMachineLabel) KIND(UnlockSyringeMachineIngridientPinkBottle) \
    KIND(UnlockSyringeMachineIngridientPurpleBottle) KIND(UnlockPillMachineLabel) \
    KIND(UnlockPillMachineIngridientBoxLabel) KIND(UnlockPillMachineIngridientBottleLabel) KIND(BoxUnboxingLabel) \
    KIND(UnlockQuenbyDoctorLabel) KIND(UnlockStackSyrup) KIND(UnlockMiniLabWorkerLabel) \
    KIND(PatientWaitingAtChairLabel) KIND(NurseOutOfMedicineLabel) KIND(UnlockEmergencyCar) \
    KIND(EmptyPatientBadLabel) KIND(UnlockDiagnozeSpotPurple) KIND(UnlockBandageMachineIngridient1Label) \
    KIND(UnlockBandageMachineIngridient2Label) KIND(UnlockBandageMachineLabel) KIND(UnlockSyrupIngridient1Label) \
    KIND(UnlockSyrupIngridient2Label) KIND(UnlockSyrupMachineLabel) KIND(UnlockToiletsLabel) \
    KIND(NeedToiletPaperLabel) KIND(UnlockToiletPaperLabel) KIND(RewardBagLabel) KIND(ShowNeededLevelLabel) \
    KIND(UpgradePillMachineReceptLabel) KIND(UpgradeSyrupMachineReceptLabel) KIND(UpgradeBandageMachineReceptLabel) \
    KIND(UpgradeSyringeMachineReceptLabel) KIND(UnlockPillUpgradeMachineLabel) KIND(UnlockSyrupUpgradeMachineLabel) \
    KIND(UnlockBandageUpgradeMachineLabel) KIND(UnlockSyringeUpgradeMachineLabel) KIND(UnlockNurseGemLabel) \
    KIND(OintmentMachineReceptLabel) KIND(OintmentColor1MachineReceptLabel) KIND(OintmentColor2MachineReceptLabel) \
    KIND(UnlockXrayDoctorLabel) KIND(UnlockOintmentGreenStack) KIND(UnlockOintmentBlueStack) \
    KIND(UnlockOintmentMachineLabel) KIND(UnlockOintmentIngridient1Label) KIND(UnlockOintmentIngridient2Label) \
    KIND(UnlockOintmentBlueMachineLabel) KIND(UnlockOintmentGreenMachineLabel) \
    KIND(UnlockOintmentBlueIngridientLabel) KIND(UnlockOintmentGreenIngridientLabel) \
    KIND(OperationBandageMachineReceptLabel) KIND(OperationToolsMachineReceptLabel) KIND(Dropper1MachineReceptLabel) \
    KIND(Dropper2MachineReceptLabel) KIND(LegPrinterMachineReceptLabel) KIND(LegGoldPrinterMachineReceptLabel) \
    KIND(ArmGoldPrinterMachineReceptLabel) KIND(ArmPrinterMachineReceptLabel) KIND(XrayDiagnozeLabel) \
    KIND(UnlockOperationBedLabel) KIND(UnlockOperationBandageStackLabel) KIND(UnlockOperationToolStackLabel) \
    KIND(UnlockOperationDoctorWorkerLabel) KIND(UnlockOperationNurseWorkerLabel) \
    KIND(UnlockOperationWareHouseWorkerLabel) KIND(UnlockOperationReceiverWorkerLabel) \
    KIND(UnlockOperationLabBandageMachineLabel) KIND(UnlockOperationLabBandageMachineIngredient1Label) \
    KIND(UnlockOperationLabBandageMachineIngredient2Label) KIND(UnlockOperationLabToolMachineLabel) \
    KIND(UnlockOperationLabToolMachineIngredient) KIND(UnlockDropper1Machine) KIND(UnlockDropper1MachineIngredient1) \
    KIND(UnlockDropper1MachineIngredient2) KIND(UnlockDropper2Machine) KIND(UnlockDropper2MachineIngredient1) \
    KIND(UnlockDropper2MachineIngredient2) KIND(UnlockDropper1Stack) KIND(UnlockDropper2Stack) \
    KIND(UnlockRehabilitationBedLabel) KIND(UnlockRehabilitationScissorsLabel) KIND(UnlockRehabilitationLadderLabel) \
    KIND(UnlockRehabilitationWalkLadderLabel) KIND(UnlockRehabilitationYogaRugGreenLabel) \
    KIND(UnlockRehabilitationYogaRugBlueLabel) KIND(UnlockRehabilitationYogaRugRedLabel) \
    KIND(UnlockRehabilitationHantelsLabel) KIND(UnlockRehabilitationTrainerLabel) KIND(UnlockArmProthesesBedLabel) \
    KIND(UnlockProthesesDoctorLabel) KIND(UnlockLegProthesesBedLabel) KIND(UnlockLegProthesesMachineLabel) \
    KIND(UnlockArmProthesesMachineLabel) KIND(UnlockGoldProthesesMachinelabel) \
    KIND(UnlockProthesesMachineMetalBoxIngridiantLabel) KIND(UnlockProthesesMachineGoldbarIngridiantLabel) \
    KIND(UnlockProthesesArmStackLabel) KIND(UnlockProthesesArmGoldStackLabel) KIND(UnlockProthesesLegStackLabel) \
    KIND(UnlockProthesesLegGoldStackLabel) KIND(OperationDiagnozeLabel) KIND(RebilitiationSportLabel) \
    KIND(ProthesesArmDiagnozeLabel) KIND(ProthesesLegDiagnozeLabel) KIND(UnlockProthesesLabWorkerLabel) \
    KIND(WareHouseWorkerNeedMedicineLabel) KIND(TherapyMachineReceptLabel) KIND(VinylMachineReceptLabel) \
    KIND(VinylElectronicMachineReceptLabel) KIND(VinylClassicMachineReceptLabel) KIND(PaintSetMachineReceptLabel) \
    KIND(PaintCanvasMachineReceptLabel) KIND(PrescriptionMachineReceptLabel) KIND(PrescriptionMachineBlueReceptLabel) \
    KIND(PrescriptionMachinePurpleReceptLabel) KIND(SleepingPillMachineReceptLabel) \
    KIND(SleepingPillGreenMachineReceptLabel) KIND(SleepingPillYellowMachineReceptLabel) KIND(UnlockTherapyBedLabel) \
    KIND(UnlockTherapyMedicineStackLabel) KIND(UnlockTherapyDoctorLabel) KIND(UnlockTherapyMedicineMachineLabel) \
    KIND(UnlockTherapyMedicineIngridiant1Label) KIND(UnlockTherapyMedicineIngridiant2Label) \
    KIND(UnlockMusicTherapyBedLabel) KIND(UnlockMusicTherapyDoctorLabel) KIND(UnlockVinylOrangeStackLabel) \
    KIND(UnlockVinylBlueStackLabel) KIND(UnlockVinylMachineLabel) KIND(UnlockVinylIngridiant1Label) \
    KIND(UnlockVinylIngridiant2Label) KIND(UnlockVinylBlueMachineLabel) KIND(UnlockVinylOrangeMachineLabel) \
    KIND(UnlockTherapyArtLabel) KIND(UnlockTherapyArtDoctorLabel) KIND(UnlockPaintCanvasStackLabel) \
    KIND(UnlockPaintSetStackLabel) KIND(UnlockPaintCanvasMachineLabel) KIND(UnlockPaintCanvasIngridiant1Label) \
    KIND(UnlockPaintCanvasIngridiant2Label) KIND(UnlockPaintSetMachineLabel) KIND(UnlockPaintSetIngridiant1Label) \
    KIND(UnlockPaintSetIngridiant2Label) KIND(UnlockBrainScannerLabel) KIND(UnlockBrainScannerDoctorLabel) \
    KIND(UnlockPrescriptionMachineLabel) KIND(UnlockPrescriptionIngridiant1Label) \
    KIND(UnlockPrescriptionIngridiant2Label) KIND(UnlockPrescriptionBlueMachineLabel) \
    KIND(UnlockPrescriptionBlueIngridiantLabel) KIND(UnlockPrescriptionPurpleMachineLabel) \
    KIND(UnlockPrescriptionPurpleIngridiantLabel) KIND(UnlockSleepingTherapyBedLabel) \
    KIND(UnlockSleepingTherapyDoctorLabel) KIND(UnlockSleepingPillStackLabel) KIND(UnlockSleepingPillGreenStackLabel) \
    KIND(UnlockSleepingPillYellowStackLabel) KIND(UnlockSleepingPillMachineLabel) \
    KIND(UnlockSleepingPillIngridiant1Label) KIND(UnlockSleepingPillIngridiant2Label) \
    KIND(UnlockSleepingGreenPillMachineLabel) KIND(UnlockSleepingGreenIngridiantLabel) \
    KIND(UnlockSleepingYellowPillMachineLabel) KIND(UnlockSleepingYellowPillIngridiantLabel) \
    KIND(CoffeMachineReceptLabel) KIND(DonutChocolateMachineReceptLabel) KIND(DonutStrawberryMachineReceptLabel) \
    KIND(UnlockCoffeTableLabel) KIND(UnlockDonutMachineLabel) KIND(UnlockDonutChocolateIngridiantLabel) \
    KIND(UnlockDonutStrawberryIngridiantLabel) KIND(UnlockCoffeMachineLabel) KIND(UnlockCoffeIngridiantLabel) \
    KIND(UnlockCoffeChefWorkerLabel) KIND(UnlockCoffeWaitressWorkerLabel) KIND(TherapyDiagnozeLabel) \
    KIND(UnlockSleepingPatientBedLabel) KIND(NeedBedLabel) KIND(UnlockBrainScanPatientBedLabel) \
    KIND(BrainScanDiagnozeLabel) KIND(UnlockPrescriptionStackLabel) KIND(UnlockPrescriptionBlueStackLabel) \
    KIND(UnlockPrescriptionPurpleStackLabel) KIND(UnlockSleepingNurseWorkerLabel) KIND(KidPillMachineReceptLabel) \
    KIND(KidPill1MachineReceptLabel) KIND(KidPill2MachineReceptLabel) KIND(UnlockChildDoctorWorkerLabel) \
    KIND(UnlockKidPillMachineLabel) KIND(UnlockKidPillIngridient1Label) KIND(UnlockKidPillIngridient2Label) \
    KIND(UnlockKidPill1MachineLabel) KIND(UnlockKidPill1IngridientLabel) KIND(UnlockKidPill2MachineLabel) \
    KIND(UnlockKidPill2IngridientLabel) KIND(UnlockKidPill1StackLabel) KIND(UnlockKidPill2StackLabel) \
    KIND(UnlockKidPillStackLabel) KIND(UnlockChildBedLabel) KIND(ToothPasteMachineReceptLabel) \
    KIND(ToothBrushMachineReceptLabel) KIND(LetterCubeMachineReceptLabel) KIND(TeddyBearMachineReceptLabel) \
    KIND(UnlockDentistBedLabel) KIND(UnlockToothPasteMachineLabel) KIND(UnlockToothPasteIngridient1) \
    KIND(UnlockToothPasteIngridient2) KIND(UnlockToothBrushMachineLabel) KIND(UnlockToothBrushIngridient1) \
    KIND(UnlockToothBrushIngridient2) KIND(UnlockToothBrushStack) KIND(UnlockToothPastaStack) \
    KIND(UnlockChildTherapyPos) KIND(UnlockLetterCubeStack) KIND(UnlockTeddyBearStack) KIND(UnlockLetterCubeMachine) \
    KIND(UnlockLetterCubeIngridient1) KIND(UnlockLetterCubeIngridient2) KIND(UnlockTeddyBearMachine) \
    KIND(UnlockTeddyBearIngridient1) KIND(UnlockTeddyBearIngridient2) KIND(VitaminAMachineReceptLabel) \
    KIND(VitaminBMachineReceptLabel) KIND(BitaminCMachineReceptLabel) KIND(UnlockUltraSoundBedLabel) \
    KIND(UnlockVitaminAStackLabel) KIND(UnlockVitaminBStackLabel) KIND(UnlockVitaminCStackLabel) \
    KIND(UnlockVitaminAMachineLabel) KIND(UnlockVitaminAIgridient1Label) KIND(UnlockVitaminAIngridient2Label) \
    KIND(UnlockVitaminBMachineLabel) KIND(UnlockVitaminBIngridientLabel) KIND(UnlockVitaminCMachineLabel) \
    KIND(UnlockVitaminCIngridientLabel) KIND(BlanketMachineReceptLabel) KIND(BlanketBMachineReceptLabel) \
    KIND(BlanketCMachineReceptLabel) KIND(BlanketDMachineReceptLabel) KIND(UnlockBlanketMachineLabel) \
    KIND(UnlockBlanketIngridient1Label) KIND(UnlockBlanketIngridient2Label) KIND(UnlockBlanketBMachineLabel) \
    KIND(UnlockBlanketBIngridientLabel) KIND(UnlockBlanketCMachineLabel) KIND(UnlockBlanketCIngridientLabel) \
    KIND(UnlockBlanketDMachineLabel) KIND(UnlockBlanketDIngridientLabel) KIND(UnlockBlanketStackHolderLabel) \
    KIND(UnlockBlanketBStackHolderLabel) KIND(UnlockBlanketCStackHolderLabel) KIND(UnlockBlanketDStackHolderLabel) \
    KIND(UnlockChildBornDeviceLabel) KIND(UnlockChildBornBedLabel) KIND(MilkBottleReceptLabel) \
    KIND(JuiceMachineReceptLabel) KIND(DiaperMachineReceptLabel) KIND(CrystalPillMachineReceptLabel) \
    KIND(CrystalPill2MachineReceptLabel) KIND(UnlockMilkBottleMachineLabel) KIND(UnlockMilkBottleIngridient1Label) \
    KIND(UnlockMilkBottleIngridient2Label) KIND(UnlockDiaperMachineLabel) KIND(UnlockDiaperIngridient1) \
    KIND(UnlockDiaperIngridient2) KIND(UnlockMilkBottleStackHolderLabel) KIND(UnlockDiaperStackHolderLabel) \
    KIND(UnlockCrystalPIllMachineLabel) KIND(UnlockCrystalPillIngridient1Label) \
    KIND(UnlockCrystalPillIngridient2Label) KIND(UnlockCrystalPill1Machinelabel) \
    KIND(UnlockCrystalPill1IngridientLabel) KIND(UnlockCrystalPillStackHolderLabel) \
    KIND(UnlockCrystalPill1StackHolderLabel) KIND(UnlockEateryTableLabel) KIND(UnlockEateryJuiceMachineLabel) \
    KIND(UnlockEateryJuiceIngridientLabel) KIND(UnlockEateryMealMachineLabel) KIND(UnlockEateryIngridient1) \
    KIND(UnlockEateryIngridient2) KIND(UnlockEateryChefLabel) KIND(UnlockEateryWaitressLabel) \
    KIND(BurgerMealReceptLabel) KIND(ChickenMealReceptLabel) KIND(UnlockWomenPatientBedLabel) \
    KIND(UnlockChildTherapyDoctorLabel)
// clang-format on

namespace velmora {

// Values follow the order of the list from 0: Reception_Bar_Label is 0, Medicine_PickUp_Label 1,
// ElectricshockLabel 2. Adding, removing or moving a kind before the end shifts the values of
// those after it, which matters wherever the plain number is kept; adding at the end shifts none.
// NameOf uses the value as an index, so the kinds must stay free of gaps and explicit values. A
// value-initialised LabelEnum is the first kind, which is what a Label holds until it is given its
// own. A name listed twice does not compile.
enum class LabelEnum {
#define VELMORA_ENUMERATOR(name) name,
    VELMORA_LABEL_KINDS(VELMORA_ENUMERATOR)
#undef VELMORA_ENUMERATOR
};

// Each kind becomes one element of a braced list, whose size is the count: three kinds would give
// 3, with values 0 to 2. This must follow the enum, as it names the enumerators. Counting this way
// needs no extra end marker in the enum, which would otherwise turn up as a kind without a
// template or a name. The count also sets the size of the table in NameOf, so the two cannot
// differ.
#define VELMORA_LISTED(name) LabelEnum::name,
/// The kinds have the values 0 to this count less one.
inline constexpr std::size_t kLabelKindCount =
    std::initializer_list<LabelEnum>{VELMORA_LABEL_KINDS(VELMORA_LISTED)}.size();
#undef VELMORA_LISTED

/// The enumerator's own name, for logs and object names; never for the screen.
std::string_view NameOf(LabelEnum kind);

}  // namespace velmora
