/*
 * Runs every machine of kMachines through one test: two batches are made and taken, then a quiet
 * spell follows in which no product may appear. A Model names the events its clips raise and
 * attaches the relay that hears them, and a MachineRow joins it to a machine, a holder, a recipe
 * and a product. AllCases crosses the rows with the feeding order, the way of taking and the
 * length of the working clip. For each case Floor builds the scene, and the test then only steps
 * the engine, feeds the input and takes products, so starts and spawns must come from the clips,
 * the arrivals and the work timer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "production/MachineFloor.h"
#include "production/machines/babycare/BabyCareMachines.h"
#include "production/machines/babycare/BabyCareRelays.h"
#include "production/machines/children/ChildrenMachines.h"
#include "production/machines/children/ChildrenRelays.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/eatery/EateryRelays.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/medicine/MedicineMachines.h"
#include "production/machines/medicine/MedicineRelays.h"
#include "production/machines/medicine/MedicineUpgradeMachine.h"
#include "production/machines/medicine/PillMachine.h"
#include "production/machines/pills/ChildPillMachines.h"
#include "production/machines/pills/ChildPillRelays.h"
#include "production/machines/pills/PrescriptionMachines.h"
#include "production/machines/pills/PrescriptionRelays.h"
#include "production/machines/surgery/OintmentMachines.h"
#include "production/machines/surgery/OintmentRelays.h"
#include "production/machines/therapy/TherapyMachines.h"
#include "production/machines/therapy/TherapyRelays.h"

namespace velmora {
namespace {

using namespace testing_floor;

// Gives a relay a child of its own to refer to, with a MeshRenderer on it. It serves solid parts
// too, such as the bandage spools and the printer's paper.
MeshRenderer& Liquid(GameObject& model, const char* name) {
    return model.AddChild(name).AddComponent<MeshRenderer>();
}

// The first string is raised at the end of each ingredient's 0.5-second clip, the second at the
// spawn cue of the working clip: 1 second in with kQuickClip, 7 seconds in with kSlowClip, which
// is long after the 2-second work. An empty string adds no event.
const Model kPillModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                       [](GameObject& model, ProductionMachine& machine) {
                           // Floor calls this after it has added the machine, but before it fills
                           // the machine's ingredient list, animator and holder, and while the
                           // input is still switched off. A relay function can therefore set
                           // references but must not read those fields. The relay goes on the same
                           // object as the Animator whose clips raise the events.
                           auto& relay = model.AddComponent<PillMachineAnimationEvents>();
                           relay.m_PillMachine = machine;
                           relay.m_LiquidMeshRender = Liquid(model, "Liquid");
                           relay.m_Liquid1MeshRender = Liquid(model, "Liquid1");
                       }};
// Each ingredient's clip raises the first event, so a recipe of two parts raises it twice a batch.
// The first time, half the recipe is still missing and the work must not begin.
const Model kSyrupModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                        [](GameObject& model, ProductionMachine& machine) {
                            auto& relay = model.AddComponent<SyrupMachineAnimationEvent>();
                            relay.m_SyrupMachine = machine;
                            relay.m_LiquidMeshRender = Liquid(model, "Liquid");
                        }};
// Both event names differ from those of the pill and syrup models. They belong to this relay, so
// strings copied from another model would not fit it.
const Model kSyringeModel{"StartMachineWorking", "SpawnSyringeMedicine",
                          [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<SyringeMachineAnimationEvents>();
                              relay.m_SyringeMachine = machine;
                              // The relay's references are of three sorts: a plain object for the
                              // rocks, a MeshRenderer for the serum and a ParticleSystem each for
                              // the laser and the drops. Each child has to carry the component
                              // that its field refers to.
                              relay.m_RocksIngridient = model.AddChild("Rocks");
                              relay.m_SyrupMeshRender = Liquid(model, "Serum");
                              relay.m_LaserParticalSystem = model.AddChild("Laser").AddComponent<ParticleSystem>();
                              relay.m_SyrupWaterParticals = model.AddChild("Drops").AddComponent<ParticleSystem>();
                          }};
// No ingredient event: the arrival of the threads starts the work. "AnimateIngridient" stands in
// the second place, so here it is the working clip's request for products and has nothing to do
// with an ingredient's arrival.
const Model kBandageModel{"", "AnimateIngridient", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<BandageMachineAnimationEvents>();
                              relay.m_BandageMachine = machine;
                              relay.m_SkinnedMeshRender1 = Liquid(model, "Spool1");
                              relay.m_SkinnedMeshRender2 = Liquid(model, "Spool2");
                              relay.m_BandageIngridient = model.AddChild("Thread1");
                              relay.m_BandageIngridient1 = model.AddChild("Thread2");
                          }};
// No spawn event: the end of the work timer fills the holder. For a model like this the slow clip
// changes only how long the animation runs, not when the products are asked for.
const Model kOintmentModel{"CheckIfMachineCanStartWork", "", [](GameObject& model, ProductionMachine& machine) {
                               model.AddComponent<OintmentMachineAnimationEvents>().m_OintmentMachine = machine;
                           }};
// Shaped like the ointment model, with products at the timer's end, but its ingredient event has
// another name and its relay needs a renderer for the vessel.
const Model kOintmentColorModel{"CheckIfCanStartMakeMedicine", "", [](GameObject& model, ProductionMachine& machine) {
                                    auto& relay = model.AddComponent<OintmentColorMachineAnimationEvent>();
                                    relay.m_OintmentColorMachine = machine;
                                    relay.m_LiquidMeshRender = Liquid(model, "Vessel");
                                }};
// Shared by the rows DropperMachine1 and DropperMachine2, which differ in their ingredients and
// product. That works because the function keeps no state: it builds a new relay and five new
// renderers for each floor.
const Model kDropperModel{"CheckIfCanStartMakeMedicine", "", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<DropperMachineAnimationEvents>();
                              relay.m_DropperMachine = machine;
                              relay.m_Dropper1BottleMeshRender = Liquid(model, "Bottle1");
                              relay.m_Dropper2BottleMeshRender = Liquid(model, "Bottle2");
                              relay.m_DropperMachineMeshRender = Liquid(model, "Tank");
                              relay.m_DropperMachineLiquidDropper1MeshRender = Liquid(model, "Dropper1");
                              relay.m_DropperMachineLiquidDropper2MeshRender = Liquid(model, "Dropper2");
                          }};
/// The dressing machine starts at the arrival, a roll's after the rolls have jumped in, and fills at the timer's end.
const Model kDressingModel{"", "", [](GameObject&, ProductionMachine&) {}};
/// The upgrade machines start at the arrival and fill at the timer's end: their clips only show.
const Model kUpgradeModel{"", "", [](GameObject&, ProductionMachine&) {}};

// The relay wants the water twice, as a plain object in m_Water and as a renderer in
// m_WaterMeshRender, and here the two are separate children.
const Model kTherapyModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                          [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<TherapyMachineAnimationEvents>();
                              relay.m_MedicineMachine = machine;
                              relay.m_Water = model.AddChild("Water");
                              relay.m_BottleMeshRender = Liquid(model, "Bottle");
                              relay.m_WaterMeshRender = Liquid(model, "Brew");
                          }};
// Its row sets oneByOne, so the spawn event is essential: the holder takes one product for each
// event, and without one it would stay empty.
const Model kPaintSetModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                           [](GameObject& model, ProductionMachine& machine) {
                               model.AddComponent<PaintSetMachineAnimationEvent>().m_PaintSetMachine = machine;
                           }};
// The arrival of an ingredient starts the work, so the only event is the one that asks for a
// canvas. The row sets oneByOne, so each event brings a single product.
const Model kCanvasModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                             model.AddComponent<PaintCanvasMachineAnimationEvents>().m_PaintCanvasSetMachine = machine;
                         }};
// Both references are plain objects, since this relay takes no renderer. Its row is one of those
// that hand out one product for each spawn event.
const Model kVinylModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                        [](GameObject& model, ProductionMachine& machine) {
                            auto& relay = model.AddComponent<VinylMachineAnimationEvents>();
                            relay.m_VinylMachine = machine;
                            relay.m_VinylIngridiant = model.AddChild("Puck");
                            relay.m_WaterObject = model.AddChild("Water");
                        }};
// Raises no events at all: the arrivals start the work and the timer's end fills the holder. The
// relay is given no reference to the machine, unlike the others here. The model leaves
// workingClipEnds at false, so a clip that ends before the work waits in "Busy" for "EndWorking".
const Model kPrinterModel{"", "", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<PrescriptionMachineAnimationEvents>();
                              relay.m_Ingridiant1MeshRender = Liquid(model, "Paper");
                              relay.m_Ingridiant2MeshRender = Liquid(model, "Ink");
                              relay.m_SyrupWaterMeshRender = Liquid(model, "Mix");
                              // The link runs from the machine to the relay, and it is set before
                              // the input is switched on. The cast to a reference throws
                              // std::bad_cast if this model is put in a row with another machine.
                              dynamic_cast<PrescriptionMachineManager&>(machine).m_AnimationEvents = relay;
                          }};
// In spite of its name, "ActivateMedicineSpawn" stands in the first place, so it is raised at the
// end of each ingredient's clip and not by the working clip. The products come at the end of the
// work timer.
const Model kStampModel{"ActivateMedicineSpawn", "", [](GameObject& model, ProductionMachine& machine) {
                            auto& relay = model.AddComponent<PrescriptionUpgradeMachineAnimationEvents>();
                            relay.m_Machine = machine;
                            relay.m_Doors = model.AddChild("Doors");
                            relay.m_Ingridiant1MeshRender = Liquid(model, "Ink");
                            relay.m_PrecriptionMedicine = model.AddChild("Sheet");
                            // Machine and relay need each other here: the relay refers to the
                            // machine through m_Machine, and the machine to its relay through
                            // m_AnimationEvents.
                            dynamic_cast<PrescritionUpgradeMachine&>(machine).m_AnimationEvents = relay;
                        }};
// The two names are easily confused: "SpawnMedicineCheck" is raised as each ingredient's clip
// ends, "SpawnMedicine" by the working clip. Swapped, the check would come during the work and the
// request for products on arrival.
const Model kOvenModel{"SpawnMedicineCheck", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                           auto& relay = model.AddComponent<SleepingPillMachineAnimationEvents>();
                           relay.m_Machine = machine;
                           relay.m_PillHolder = model.AddChild("Tray");
                           relay.m_PillWater = model.AddChild("Syrup");
                       }};
// The ingredient's clip reports the arrival, and the end of the timer fills the holder, so no
// spawn event is named. Of the relay's parts only the doors are supplied.
const Model kCoaterModel{"ActivateMachineWorking", "", [](GameObject& model, ProductionMachine& machine) {
                             auto& relay = model.AddComponent<SleepingUpgradePillMachineAnimationEvents>();
                             relay.m_SleepingPillUpgradeMachine = machine;
                             relay.m_Doors = model.AddChild("Doors");
                         }};
// The recipe has a single ingredient, whose arrival starts the work. The spawn event then asks for
// one cup, as the row sets oneByOne.
const Model kCoffeeModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                             model.AddComponent<CoffeMachineAnimationEvents>().m_CoffeMachine = machine;
                         }};

// Two events and no visible parts: the relay needs only its machine. The row sets oneByOne, so its
// spawn event falls within the work and the slow clip is not tried on it.
const Model kTeddyModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                        [](GameObject& model, ProductionMachine& machine) {
                            model.AddComponent<TeddyBearMachineAnimationEvent>().m_TeddyBearMachine = machine;
                        }};
// Here both ingredients' clips ask for the start, so this model fits either feeding order. The
// relay is given an object for the blank only.
const Model kLetterCubeModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                             [](GameObject& model, ProductionMachine& machine) {
                                 auto& relay = model.AddComponent<LetterCubeAnimationEvents>();
                                 relay.m_LetterCubeMachine = machine;
                                 relay.m_Ingridiant1Object = model.AddChild("Blank");
                             }};
// The relay takes plain objects for both ingredients, so AddChild is enough and Liquid is not
// used.
const Model kVitaminModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                          [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<VitaminAMachineAnimationEvent>();
                              relay.m_VitamineMachine = machine;
                              relay.m_Ingridiant1 = model.AddChild("Fruit");
                              relay.m_Ingridiant2 = model.AddChild("Water");
                          }};
// Wired like the vitamin model but with a relay type of its own. Its field for the machine is also
// called m_VitamineMachine, although the row adds a VitaminAUpgradeMachine.
const Model kVitaminUpgradeModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                                 [](GameObject& model, ProductionMachine& machine) {
                                     auto& relay = model.AddComponent<VitaminAUpgradeMachineAnimationEvent>();
                                     relay.m_VitamineMachine = machine;
                                     relay.m_Ingridiant1 = model.AddChild("Tablet");
                                     relay.m_Ingridiant2 = model.AddChild("Extract");
                                 }};
// The arrival starts the work, and one spawn event fills the whole holder, which has three slots
// here, so the row leaves oneByOne false. No places are added for the handles, so the machine runs
// with the place list it starts with.
const Model kToothBrushModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                                 model.AddComponent<ToothBrushAnimationEvents>().m_ToothBrushMachine = machine;
                             }};
// The spawn event may come after the timer has already filled the holder when the slow clip is
// used, and the late request must not bring a second batch.
const Model kToothPasteModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                             [](GameObject& model, ProductionMachine& machine) {
                                 auto& relay = model.AddComponent<ToothPastaMachineAnimationEvent>();
                                 relay.m_ToothPastaMachine = machine;
                                 relay.m_WaterMeshRender = Liquid(model, "Paste");
                             }};
// No spawn event, so the timer's end fills the holder. The relay refers to three renderers, one
// for each ingredient's bottle and one for the tank.
const Model kKidPillModel{"CheckIfCanStartMakeMedicine", "", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<KidPillMachineAnimationEvent>();
                              relay.m_KidPillMachine = machine;
                              relay.m_Ingridiant1LiquidMeshRender = Liquid(model, "Bottle1");
                              relay.m_Ingridiant2LiquidMeshRender = Liquid(model, "Bottle2");
                              relay.m_MachineLiquidMeshRender = Liquid(model, "Tank");
                          }};
// The event is again the ingredient's, raised as its clip ends, whatever its name suggests. No
// spawn event follows, so the products wait for the timer's end.
const Model kKidPillUpgradeModel{"ActivateMedicineSpawn", "", [](GameObject& model, ProductionMachine& machine) {
                                     model.AddComponent<KidPillUpgradeMachineAnimationEvent>().m_Machine = machine;
                                 }};
// One product for each spawn event, as with the teddy bear, whose holder type its row also uses.
const Model kCrystalModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                          [](GameObject& model, ProductionMachine& machine) {
                              model.AddComponent<CrystalPillMachineAnimationEvent>().m_CrystalPillMachine = machine;
                          }};
// The relay's field for the machine is called m_BlanketUpgradeMachine although the row adds a
// CrystalPIllUpgradeMachine, so go by the relay's type when wiring it. The row leaves oneByOne
// false and is therefore also run with the slow clip.
const Model kCrystalCutterModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                                [](GameObject& model, ProductionMachine& machine) {
                                    auto& relay = model.AddComponent<CrystalPillUpgradeMachineAnimationEvent>();
                                    relay.m_BlanketUpgradeMachine = machine;
                                    relay.m_CrystalObject = model.AddChild("Crystal");
                                }};
// The arrivals start the work. The relay type is named after the blanket and its field after the
// sewing machine, but both belong to the SewingMachine row.
const Model kSewingModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                             model.AddComponent<BlanketMachineAnimationEvents>().m_SewingMachine = machine;
                         }};
/// The blanket's clip asks for the start; the dye starts it on landing, and the work's end fills the tray.
const Model kBlanketDyerModel{"CheckIfCanStartMakeMedicine", "", [](GameObject& model, ProductionMachine& machine) {
                                  auto& relay = model.AddComponent<BlanketUpgradeMachineAnimationEvent>();
                                  relay.m_BlanketUpgradeMachine = machine;
                                  relay.m_Ingridient1 = model.AddChild("Blanket");
                                  relay.m_Ingridient2 = model.AddChild("Dye");
                                  relay.m_Ingridient2MeshRender = Liquid(model, "DyeRoll");
                                  // The machine needs its relay as well as the relay its machine,
                                  // so the link is set both ways before the input is switched on.
                                  dynamic_cast<BlanketUpgradeMachine&>(machine).m_BlanketUpgradeMachineAnimationEvent =
                                      relay;
                              }};
// Only the cloth is given to the relay as an object. The arrivals start the work, and each spawn
// event brings one product.
const Model kDiaperModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                             auto& relay = model.AddComponent<DiaperMachineAnimationEvent>();
                             relay.m_DiaperMachine = machine;
                             relay.m_Ingridient1 = model.AddChild("Cloth");
                         }};
// The relay is given an object for the second ingredient only, the water. No places are set up for
// the powder here, so its side-by-side laying plays no part in the table.
const Model kMilkModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                       [](GameObject& model, ProductionMachine& machine) {
                           auto& relay = model.AddComponent<MilkBottleMachineAnimationEvents>();
                           relay.m_MilkBottleMachine = machine;
                           relay.m_Ingridients2 = model.AddChild("Water");
                       }};
// Its row uses the same holder type and ingredient as the coffee machine's but another machine,
// relay and product.
const Model kJuiceModel{"", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                            model.AddComponent<JuiceMachineAnimationEvent>().m_JuiceMachine = machine;
                        }};

// Later machines join by a row here.
const MachineRow kMachines[] = {
    {"PillMachine",
     Add<PillMachine>,
     Add<PillMachineMedicineSpawn>,
     {Kind::Pill_BagIgridiant, Kind::Pill_BottleIgridiant},
     Kind::Pill,
     kPillModel},
    {"SyrupMachine",
     Add<SyrupMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::SimpleSyrup_Pink_Bottle_Igridiant, Kind::SimpleSyrup_Purple_Bottle_Igridiant},
     Kind::Syrup,
     kSyrupModel},
    {"SyringeMachine",
     Add<SyringeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Syringe_Ingridient_1, Kind::Syringe_Ingridient_2},
     Kind::Syringe,
     kSyringeModel},
    {"BandageMachine",
     Add<BandageMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Bandage_Thread_Ingridient1, Kind::Bandage_Thread_Ingridient2},
     Kind::Bandage,
     kBandageModel},
    {"PillUpgradeMachine",
     Add<PillUpgradeMachine>,
     Add<UpgradePillMachineMedicineSpawn>,
     {Kind::Pill},
     Kind::Upgraded_Pill,
     kUpgradeModel},
    {"SyrupUpgradeMachine",
     Add<SyrupUpgradeMachine>,
     Add<SyrupUpgradeMachineMedicineSpawn>,
     {Kind::Syrup},
     Kind::Upgraded_Syrup,
     kUpgradeModel},
    {"BandageUpgradeMachine",
     Add<BandageUpgradeMachine>,
     Add<UpgradePillMachineMedicineSpawn>,
     {Kind::Bandage},
     Kind::Upgraded_Bandage,
     kUpgradeModel},
    {"SyringeUpgradeMachine",
     Add<SyringeUpgradeMachine>,
     Add<UpgradePillMachineMedicineSpawn>,
     {Kind::Syringe},
     Kind::Upgraded_Syringe,
     kUpgradeModel},
    {"OintmentMachine",
     Add<OintmentMachine>,
     Add<OintmentMachineMedicineSpawn>,
     {Kind::Ointment_Ingridient_1, Kind::Ointment_Ingridient_2},
     Kind::Ointment,
     kOintmentModel},
    {"OintmentColorMachine",
     Add<OintmentColorMachine>,
     Add<OintmentMachineMedicineSpawn>,
     {Kind::Ointment, Kind::Ointment_ColorPaint_Ingridient_1},
     Kind::Ointment_Color_1,
     kOintmentColorModel},
    {"OperationBandageMachine",
     Add<OperationBandageMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::OperationBandage_Ingridient_Bandage, Kind::OperationBandage_Ingridient_Paint},
     Kind::OperationBandage,
     kDressingModel},
    {"DropperMachine1",
     Add<DropperMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Dropper1_Ingridiant_1, Kind::Dropper1_Ingridiant_2},
     Kind::Dropper_1,
     kDropperModel},
    {"DropperMachine2",
     Add<DropperMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Dropper2_Ingridiant_1, Kind::Dropper2_Ingridiant_2},
     Kind::Dropper_2,
     kDropperModel},
    {"TherapyMedicineMachine",
     Add<TherapyMedicineMachine>,
     Add<PillMachineMedicineSpawn>,
     {Kind::TherapyIngridiant1, Kind::TherapyIngridiant2},
     Kind::TherapyMedicine,
     kTherapyModel},
    {"PaintSetMachine",
     Add<PaintSetMachine>,
     Add<OPerationToolsMachineMedicineSpawn>,
     {Kind::PaintSetIngridiant1, Kind::PaintSetIngridiant2},
     Kind::PaintSet,
     kPaintSetModel,
     true},
    {"PaintCanvasMachine",
     Add<PaintCanvasMachine>,
     Add<PaintCanvasMachineMedicineSpawner>,
     {Kind::PaintCanvasIngridiant1, Kind::PaintCanvasIngridiant2},
     Kind::PaintCanvas,
     kCanvasModel,
     true},
    {"VinylMachine",
     Add<VinylMachine>,
     Add<OPerationToolsMachineMedicineSpawn>,
     {Kind::VinylIngridiant1, Kind::VinylIngridiant2},
     Kind::Vinyl,
     kVinylModel,
     true},
    {"PrescriptionMachineManager",
     Add<PrescriptionMachineManager>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::PrescriptionIngridiant1, Kind::PrescriptionIngrdiant2},
     Kind::Prescription,
     kPrinterModel},
    {"PrescritionUpgradeMachine",
     Add<PrescritionUpgradeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Prescription, Kind::PrescriptionBlueIngridiant},
     Kind::PrescriptionBlue,
     kStampModel},
    {"SleepingPillMachine",
     Add<SleepingPillMachine>,
     Add<SleepingPillMedicineSpawner>,
     {Kind::SleepingPillIngridiant1, Kind::SleepingPillIngridiant2},
     Kind::SleepingPill,
     kOvenModel},
    {"SleepingPillUpgradeMachine",
     Add<SleepingPillUpgradeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::SleepingPill, Kind::SleepingYellowPillIngridiant},
     Kind::SleepingYellowPill,
     kCoaterModel},
    {"CofeMachine",
     Add<CofeMachine>,
     Add<CoffeSpawner>,
     {Kind::CoffeBeansIngridiant},
     Kind::CofeCup,
     kCoffeeModel,
     true},
    {"JuiceMachine",
     Add<JuiceMachine>,
     Add<CoffeSpawner>,
     {Kind::CoffeBeansIngridiant},
     Kind::JuiceCup,
     kJuiceModel,
     true},
    {"TeddyBearMachine",
     Add<TeddyBearMachine>,
     Add<TeddyBearMedicineSpawn>,
     {Kind::TeddyBearIngridient1, Kind::TeddyBearIngridient2},
     Kind::TeddyBear,
     kTeddyModel,
     true},
    {"LetterCubeMachine",
     Add<LetterCubeMachine>,
     Add<OPerationToolsMachineMedicineSpawn>,
     {Kind::LetterCubeIngridient1, Kind::LetterCubeIngridient2},
     Kind::LetterCube,
     kLetterCubeModel,
     true},
    {"VitamineMachineManager",
     Add<VitamineMachineManager>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::VitaminAIngridient1, Kind::VitaminAIngridient2},
     Kind::VitaminA,
     kVitaminModel},
    {"VitaminAUpgradeMachine",
     Add<VitaminAUpgradeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::VitaminA, Kind::VitaminBIngridient},
     Kind::VitaminB,
     kVitaminUpgradeModel},
    {"ToothBrushMachine",
     Add<ToothBrushMachine>,
     Add<ToothBrushMedicineSpawn>,
     {Kind::ToothBrushIngridient1, Kind::ToothBrushIngridient2},
     Kind::ToothBrush,
     kToothBrushModel},
    {"ToothPastaMachine",
     Add<ToothPastaMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::ToothPastaIngridient1, Kind::ToothPastaIngridient2},
     Kind::ToothPasta,
     kToothPasteModel},
    {"KidPillMachine",
     Add<KidPillMachine>,
     Add<PillMachineMedicineSpawn>,
     {Kind::KidPillIngridiant1, Kind::KidPillIngridiant2},
     Kind::KidPill,
     kKidPillModel},
    {"KidPillUpgradeMachine",
     Add<KidPillUpgradeMachine>,
     Add<PillMachineMedicineSpawn>,
     {Kind::KidPill, Kind::KidPill1Ingridiant1},
     Kind::KidPill1,
     kKidPillUpgradeModel},
    {"CrystalPillMachine",
     Add<CrystalPillMachine>,
     Add<TeddyBearMedicineSpawn>,
     {Kind::CrystalPillIngridient1, Kind::CrystalPillIngridient2},
     Kind::CrystalPill,
     kCrystalModel,
     true},
    {"CrystalPIllUpgradeMachine",
     Add<CrystalPIllUpgradeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::CrystalPill, Kind::CrystalPill2Ingridient},
     Kind::CrystalPill2,
     kCrystalCutterModel},
    {"SewingMachine",
     Add<SewingMachine>,
     Add<TeddyBearMedicineSpawn>,
     {Kind::BlanketIngridient1, Kind::BlanketIngridient2},
     Kind::Blanket,
     kSewingModel,
     true},
    {"BlanketUpgradeMachine",
     Add<BlanketUpgradeMachine>,
     Add<SyrupMachineMedicineSpawn>,
     {Kind::Blanket, Kind::BlanketBIngridient},
     Kind::BlanketB,
     kBlanketDyerModel},
    {"DiaperMachine",
     Add<DiaperMachine>,
     Add<DiaperMedicineSpawner>,
     {Kind::DiaperIngridient1, Kind::DiaperIngridient2},
     Kind::Diaper,
     kDiaperModel,
     true},
    {"MilkBottleMachine",
     Add<MilkBottleMachine>,
     Add<TeddyBearMedicineSpawn>,
     {Kind::MilkBottleIngridient1, Kind::MilkBottleIngridient2},
     Kind::MilkBottle,
     kMilkModel,
     true},
};

// One run of the table test: a machine and three independent choices about how it is fed, emptied
// and animated.
struct Case {
    // Points into kMachines, which lasts until the program ends, so a copy of a Case stays valid.
    const MachineRow* row;
    // Feeds the recipe from its last ingredient to its first.
    bool reversed;
    // Takes one product a frame as soon as one is offered, rather than waiting for a full holder.
    bool takenAtOnce;
    // Plays kSlowClip, 7.5 seconds long against 2 seconds of work, in place of kQuickClip.
    bool slowClip;
};

// Gives a row eight cases, two choices for each of three flags, or four when it sets oneByOne. A
// recipe with one ingredient reads the same reversed, so its two orders run the same steps under
// different names.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const MachineRow& row : kMachines) {
        for (const bool reversed : {false, true}) {
            for (const bool takenAtOnce : {false, true}) {
                for (const bool slowClip : {false, true}) {
                    // The slow clip asks for its products 7 seconds in, after the 2-second work is
                    // over. A holder that takes one product for each event needs the event within
                    // the work, so such rows skip this variant.
                    if (!(slowClip && row.oneByOne)) cases.push_back({&row, reversed, takenAtOnce, slowClip});
                }
            }
        }
    }
    return cases;
}

class MachineTableTest : public testing::TestWithParam<Case> {
protected:
    // gtest builds a new fixture for each case, so no machine, pool or holder of one case is
    // shared with the next.
    Engine engine;
};

// Plays the game's loop by hand and checks the total: two full batches come out, and once feeding
// stops nothing more does. The two batches matter, since the second works only if the machine has
// cleared its state and opened its input again.
TEST_P(MachineTableTest, MakesTwoBatchesRunningAndNoMore) {
    // Simulated seconds, 3600 frames at most. A machine that gets stuck ends the loop with too few
    // products and fails the check below instead of running forever.
    constexpr double kBudget = 60;
    constexpr int kWanted = 2 * kSlots;
    const auto [row, reversed, takenAtOnce, slowClip] = GetParam();
    // A copy, because the row is shared by all of its cases and must keep its own order.
    std::vector<Kind> order = row->recipe;
    if (reversed) std::ranges::reverse(order);
    Floor floor(*row, slowClip ? kSlowClip : kQuickClip);

    int taken = 0;
    for (double time = 0; time < kBudget && taken < kWanted; time += kFrame) {
        engine.Step(kFrame);
        // Hands over at most one ingredient a frame, and only at an open input. Feeding comes
        // before taking so that the loop ends right after the take that reaches six; taking first
        // could open the input and let an ingredient of a third batch in during the same frame.
        floor.Feed(order);
        // Without haste, a whole batch is taken at once when it is offered full, and a product handed out alone as
        // it comes.
        const bool ready = takenAtOnce || row->oneByOne || !floor.holder->ReturnIsFreeSpace();
        // The argument is the flag reversed: takenAtOnce passes false and takes one product a
        // frame, while the patient way passes true and empties the pick-up point. Three products
        // thus need at least three frames in the first way and can go in one frame in the second.
        // Rows with oneByOne do not wait for a full holder, because their products are offered
        // singly and it might never fill.
        if (ready) taken += floor.Take(!takenAtOnce);
    }
    // Checks for exactly six, not at least six: a take that empties an overfull holder could pass
    // the limit in one go. With a wrong total the checks below would mean little, so the test
    // stops here.
    ASSERT_EQ(taken, kWanted);

    // The third batch's ingredients are refused until the input is open, and no product comes unasked.
    for (double time = 0; time < kSlowClip.seconds; time += kFrame) engine.Step(kFrame);
    // The wait above is as long as the whole slow clip, 7.5 seconds, so a spawn event still due at
    // 7 seconds has had its chance. A late request that put products in the holder would show
    // here.
    EXPECT_TRUE(floor.holder->empty());
    EXPECT_TRUE(floor.machine->m_Collider->enabled());
    // The ingredient that would come first in a third batch is still wanted, so none has been
    // accepted since the second batch.
    EXPECT_TRUE(floor.machine->IsNeededIngridiant(order.front()));
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, MachineTableTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Builds names such as SyrupMachine_Reversed_SlowClip. gtest wants
                             // them unique and made of letters, digits and underscores, so two
                             // rows must not share a name; this is why the two dropper rows end in
                             // 1 and 2.
                             return std::string(info.param.row->name) + (info.param.reversed ? "_Reversed" : "") +
                                    (info.param.takenAtOnce ? "_TakenAtOnce" : "") +
                                    (info.param.slowClip ? "_SlowClip" : "");
                         });

}  // namespace
}  // namespace velmora
