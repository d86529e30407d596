/*
 * Runs patients through the X-ray, surgery, prosthesis and plaster rooms of the upper floor and
 * checks timing, payment, healed counts and the handing on of beds and chairs. FloorTwoRooms holds
 * builders that wire each room by hand, and the tests then advance the engine until a station or
 * treatment spot is ready, serve it and hand over the items it asks for. RoomVisit packs such a
 * run into one call per room, so a table of expected results can drive them all. The other tests
 * look at what happens between patients: arrival spacing, waiting chairs, and places that must not
 * be given to two patients at once. Builders must run before the engine is stepped, and the
 * plaster room stays switched off until Open is called.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/graphics/MeshRenderer.h"
#include "patients/FloorTwo.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/prescriptions/Recept.h"
#include "patients/prosthesis/ProthesisDiagnoze.h"
#include "patients/prosthesis/ProthesisRoomManager.h"
#include "patients/rehab/GypsumRebilitationManager.h"
#include "patients/rehab/RebilitationStations.h"
#include "patients/rehab/RebilitationTreatment.h"
#include "patients/surgery/AiOperatingPatientSpawner.h"
#include "patients/surgery/EmptyOperationBed.h"
#include "patients/surgery/LegOperationPatientTreatment.h"
#include "patients/surgery/OperationTreatment.h"
#include "patients/surgery/PatientOperation.h"
#include "patients/treatment/BedAnimationEvents.h"
#include "patients/xray/XrayDiagnozeManager.h"
#include "staff/Emergency.h"

namespace velmora {
namespace {

using namespace hospital;
using namespace floortwo;
using enum ActivitiesObjectEnum;
using enum MedicineType;

/// What a patient pays for one item of each kind the rooms hand out.
const std::vector<MedicineCost> kPrices{
    {Ointment, 7}, {OperationBandage, 11}, {OperationToolBox, 3}, {Dropper_1, 13}, {ArmPrinted, 17}, {Scissors, 5},
};

// A prescription of exactly one item, so what a patient pays at a spot is simply the price of that
// kind.
PacientTreatmentRecept Needs(MedicineType kind, DeseasesType severity = DeseasesType::Simple) {
    return {.m_Medicine = {{kind, 1}}, .m_DeseasesType = severity};
}

/// The floor's rooms, each built on its own as its scene has it, with a pile wherever a room pays.
class FloorTwoRooms : public testing::Test, protected Upstairs {
protected:
    FloorTwoRooms() : Upstairs(kPrices) {
        // The event is static and shared by every treatment spot, so one subscription counts the
        // healed patients of whichever room a test builds. The game state object is the
        // subscriber.
        TreatmentSpot::m_PatientHealed.Subscribe(*game, [this] { ++healed; });
        // Unlocks the same six kinds that have a price above. A kind added to a room here needs an
        // entry in both lists.
        Unlock({Ointment, OperationBandage, OperationToolBox, Dropper_1, ArmPrinted, Scissors});
    }

    // Gives the chair a pile of its own at the chair's position, so its takings can be read apart
    // from those of other chairs.
    ClientPayMoney& ChairWithPile(PacientTreatment& chair) {
        chair.m_CostumerTips = Pile(chair.transform().position());
        return *chair.m_CostumerTips;
    }

    // The rooms.

    XrayDiagnozeManager& Xray(int waitingChairs, std::vector<PacientTreatment*> medicineChairs) {
        // Created outside the build callback, so the spot is a separate object that the room only
        // refers to.
        AiPatientActivitie& spot = Spot(XrayDiagnoze, {0, 0, 0});
        return *Instantiate("X-ray", [&](GameObject& root) {
                    auto& room = root.AddComponent<XrayDiagnozeManager>();
                    room.m_LabelPosition = root.AddChild("Label point", {0, 2, 1});
                    room.m_LabelAIPosition = root.AddChild("Doctor's label point", {0, 2, -1});
                    room.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
                    room.m_PacientDiagnozeZone = spot;
                    for (int chair = 0; chair < waitingChairs; ++chair) {
                        // Waiting chairs run to the left, 1.5 units apart: x = -2, then -3.5, and
                        // so on.
                        room.m_WaitingPositions.emplace_back(
                            Spot(Waiting_At_Patient_Room_Chair, {-2.0f - 1.5f * static_cast<float>(chair), 0, 2}));
                    }
                    // The seat and its treatment are added in the same step, so one index means
                    // the same chair in both lists.
                    for (PacientTreatment* chair : medicineChairs) {
                        room.m_WaitingMedicinePositions.emplace_back(*chair->m_AiPatientActivitie);
                        room.m_PacientTreamentList.emplace_back(*chair);
                    }
                    room.m_ClientSpawnPosition = root.AddChild("Door", {3, 0, 3});
                    room.m_ClientSpawnTime = 0.5f;
                    room.m_DeseasesTypes = {{Ointment}};
                    room.m_Recep = root.AddComponent<Recept>();
                    // The recipe asks for the same kind as the disease two lines up. The two must
                    // agree for the patient to be given something this room's chairs can treat.
                    room.m_Recep->m_PacientTreatmentRecept = {Needs(Ointment)};
                    room.m_XrayAnimator = root.AddComponent<Animator>(Body());
                }).GetComponent<XrayDiagnozeManager>();
    }

    /// An operating place whose patients come up with that disease, and the after-operation bed beside it.
    struct Surgery {
        // Filled in two steps: Operating sets the first three, and AfterOperationBed sets the
        // other three once that bed is built.
        Ref<EmptyOperationBed> bed;
        Ref<OperationTreatment> preOp;
        Ref<PatientOperation> station;
        Ref<LegOperationPatientTreatment> afterOp;
        Ref<EmptyBed> freeAfterOpBed;
        Ref<CleaningBed> dirt;
    };
    // Builds the pools first, then the operating place, then the after-operation bed. The severity
    // goes into both the arriving disease and the bed's recipe, so the two cannot disagree.
    Surgery Operating(DeseasesType severity) {
        GameObject& pools = GameObject::Create("Pools");
        auto& stretchers = pools.AddComponent<AiMedicalStretcherSpawner>();
        // The pools take build functions in place of finished objects; each one puts together a
        // new stretcher or porter when called.
        stretchers.m_AiMedicalStretcherController[MedicalStretcherType::Orange] = [](GameObject& root) {
            emergency::BuildStretcher(root, MedicalStretcherType::Orange);
        };
        auto& porters = pools.AddComponent<AiPatientReceiverSpawner>();
        porters.m_AiOperatingPatientReceiver = [](GameObject& root) {
            auto& agent = root.AddComponent<NavAgent>();
            auto& animator = root.AddComponent<Animator>(Body());
            auto& mover = root.AddComponent<AiMover>();
            mover.m_NavMeshAgent = agent;
            mover.m_Animator = animator;
            auto& crew = root.AddComponent<AiOperatintPatientReceiver>();
            crew.m_NavMeshAgent = agent;
            crew.m_Animator = animator;
            crew.m_AiMover = mover;
        };
        auto& arrivals = pools.AddComponent<AiOperatingPatientSpawner>();
        arrivals.m_AiPatientReceiverSpawner = porters;
        arrivals.m_AiMedicalStretcherSpawner = stretchers;
        arrivals.m_DeseasesTypes = {{Ointment, severity}};
        // Has to exist before AfterOperationBed is called, because that adds its bed to this
        // manager's list.
        ward = pools.AddComponent<PatientBedManager>();

        Surgery place;
        // One lying place is shared by the bed, the pre-operation treatment and the operating
        // station, so all three stages deal with the same occupant.
        AiPatientActivitie& lying = Spot(OperationBed, {0, 0, 0});
        Instantiate("Operating place", [&](GameObject& root) {
            GameObject& stationObject = root.AddChild("Station");
            auto& station = stationObject.AddComponent<PatientOperation>();
            station.m_LabelPosition = stationObject.AddChild("Label point", {0, 2, 1});
            station.m_LabelAIPosition = stationObject.AddChild("Doctor's label point", {0, 2, -1});
            station.m_RugPlane = stationObject.AddChild("Pad").AddComponent<RugPlane>();
            station.m_PaTientActivitie = lying;
            station.m_MedicalStretcherSpawnPosition = root.AddChild("Stretcher place", {2, 0, 0});
            station.m_MedicineMovingPosition = root.AddChild("Tray", {0, 1, 1});
            station.m_CostumerTips = Pile({0, 0, -2});
            station.m_AiMovingPosition = root.AddChild("Surgeon", {1, 0, 1});

            GameObject& preOpObject = root.AddChild("Pre-op");
            // Starts switched off; tests wait for it to open before they hand over the bandages.
            preOpObject.SetActive(false);
            auto& preOp = preOpObject.AddComponent<OperationTreatment>();
            preOp.m_AiPatientActivitie = lying;
            preOp.m_MedicineMovingPosition = preOpObject.AddChild("Table", {1, 1, 0});
            preOp.m_AiMovingPosition = preOpObject.AddChild("Nurse", {1, 0, -1});
            preOp.m_RugPlane = preOpObject.AddChild("Pad").AddComponent<RugPlane>();
            // This tray position is tied to one kind, the same kind the bed's recipe asks for.
            preOp.m_MedicineMovingPositions = {{preOpObject.AddChild("Bandages", {1, 1, 0.3f}), OperationBandage}};
            preOp.m_PatientOperation = station;

            GameObject& bedObject = root.AddChild("Pre-op bed");
            auto& bed = bedObject.AddComponent<EmptyOperationBed>();
            bed.m_AiPatientActivitie = lying;
            bed.m_AiMovePosition = bedObject.AddChild("Crew point", {0, 0, -1.5f});
            bed.m_Recept = bedObject.AddComponent<Recept>();
            bed.m_Recept->m_PacientTreatmentRecept = {Needs(OperationBandage, severity)};
            bed.m_OperationTreatment = preOp;
            // The cover is listed for hard cases only, and starts out hidden.
            bed.m_SurgaryBlanket = {{bedObject.AddChild("Cover"), DeseasesType::Hard}};
            bed.m_SurgaryBlanket.front().m_SurgareBlanket->SetActive(false);
            station.m_EmptyOperationBed = bed;
            // The station starts shrunk to nothing, like the training stations of the plaster
            // room.
            stationObject.SetLocalScale(0);
            // Sets the first three members and leaves the rest empty. The callback writes to the
            // caller's variable, which is then completed below.
            place = {bed, preOp, station};
        });
        AfterOperationBed(place, {-4, 0, 0});
        return place;
    }

    void AfterOperationBed(Surgery& place, const Vec3& at) {
        // A lying place of its own, so the operating place can be freed while its patient is still
        // being treated here.
        AiPatientActivitie& lying = Spot(AfterLegOperationBed, at);
        Instantiate("After-operation bed", [&](GameObject& root) {
            root.SetPosition(at);
            GameObject& spotObject = root.AddChild("Treatment");
            // Closed until the relay opens it when a patient is put into the bed.
            spotObject.SetActive(false);
            auto& drips = spotObject.AddComponent<LegOperationPatientTreatment>();
            drips.m_AiPatientActivitie = lying;
            drips.m_MedicineMovingPosition = spotObject.AddChild("Stand", {0, 2, 0});
            drips.m_AiMovingPosition = spotObject.AddChild("Nurse", {1, 0, 0});
            drips.m_RugPlane = spotObject.AddChild("Pad").AddComponent<RugPlane>();
            drips.m_CostumerTips = Pile(at + Vec3{0, 0, -2});
            GameObject& bag = root.AddChild("Drip");
            // The bag starts hidden, so a test can tell that giving the medicine is what makes it
            // appear.
            bag.SetActive(false);
            auto& drip = bag.AddComponent<DropperAnim>();
            drip.m_MeshRenderer = bag.AddComponent<MeshRenderer>();
            // The kind here must match the one in the bed's recipe below, or the bag would not
            // stand for the item that is handed over.
            drips.m_DropperList = {{Dropper_1, drip}};

            // Getting up out of it plays its end clip, which makes it dirty.
            const ClipPtr getUp = AnimationClip("Get up", 0.5f).Fire(0.5f, "ActivateCleaningArea").Share();
            // The trigger starts the getting-up clip, which fires its event at 0.5 seconds, the
            // very end of its length. The exit time of 1 then returns the bed to its made state,
            // ready for the next patient.
            auto& clips = root.AddComponent<Animator>(AnimatorController()
                                                          .State("Made")
                                                          .State("Get up", getUp)
                                                          .Transition("Made", "Get up", {.trigger = "EndActivitie"})
                                                          .Transition("Get up", "Made", {.exitTime = 1})
                                                          .Share());
            // The lying place, the dirty sheet and the event receiver all share this one animator,
            // so they follow the same clip.
            lying.m_Animator = clips;

            GameObject& free = root.AddChild("Free bed");
            auto& bed = free.AddComponent<EmptyBed>();
            bed.m_AiPatientActivitie = lying;
            bed.m_AiMovePosition = free.AddChild("Crew point", {0, 0, -1.5f});
            bed.m_Recept = free.AddComponent<Recept>();
            bed.m_Recept->m_PacientTreatmentRecept = {Needs(Dropper_1, DeseasesType::Hard)};
            bed.m_RugPlane = free.AddChild("Pad").AddComponent<RugPlane>();
            auto& relay = lying.gameObject().AddComponent<ActivateRecept>();
            relay.m_PacientTreatment = drips;
            // Links the bed to its treatment: when the bed announces a patient, the relay on the
            // lying place opens the drip spot.
            bed.m_ActivatePatientTreatment.Subscribe(relay, &ActivateRecept::ActivatePacientTreatment);
            // Adds the bed to the ward's list of empty beds.
            ward->m_EmptyBedList.emplace_back(bed);

            GameObject& dirtObject = root.AddChild("Dirty sheet");
            // The bed starts clean, with the sheet hidden.
            dirtObject.SetActive(false);
            auto& dirt = dirtObject.AddComponent<CleaningBed>();
            dirt.m_LabelPosition = dirtObject.AddChild("Card", {0, 2, 0});
            dirt.m_AiMovePosition = dirtObject.AddChild("Cleaner", {1, 0, 0});
            dirt.m_EmptyBed = bed;
            dirt.m_PatientTreatment = drips;
            dirt.m_Animator = clips;
            // Sits on the same object as the animator, and knows both the treatment and the sheet
            // that the clip's event concerns.
            auto& events = root.AddComponent<BedAnimationEvents>();
            events.m_Animator = clips;
            events.m_PacientTreatment = drips;
            events.m_CleaningBed = dirt;
            place.afterOp = drips;
            place.freeAfterOpBed = bed;
            place.dirt = dirt;
        });
    }

    /// The prosthesis room: chairs, and one station whose spot is also its treatment's.
    struct Prosthesis {
        // The room supplies waiting patients, the station examines one of them, and the fitting
        // then treats that patient on the same seat.
        Ref<ProthesisRoomManager> room;
        Ref<ProthesisDiagnoze> station;
        Ref<ProthesisTreatment> fitting;
    };
    Prosthesis ProsthesisRoom(int chairs) {
        Prosthesis made;
        // The room is built first because the station below keeps a reference to it.
        made.room = Instantiate("Prosthesis room", [&](GameObject& root) {
                        auto& room = root.AddComponent<ProthesisRoomManager>();
                        for (int chair = 0; chair < chairs; ++chair) {
                            room.m_WaitingPositions.emplace_back(Spot(
                                Waiting_At_Spec_Doctor_Room_Chair, {-2.0f - 1.5f * static_cast<float>(chair), 0, 2}));
                        }
                        // One arrival every four seconds. The chair-filling test relies on this
                        // number when it looks at 3.9 and again at 4.1 seconds.
                        room.m_ClientSpawnTime = 4;
                        room.m_DeseasesTypes = {{ArmPrinted}};
                    }).GetComponent<ProthesisRoomManager>();
        AiPatientActivitie& seat = Spot(Patient_Room_, {0, 0, 0});
        Instantiate("Prosthesis station", [&](GameObject& root) {
            GameObject& fittingObject = root.AddChild("Fitting");
            // Closed at first; it opens for the seated patient after the station has done its
            // part.
            fittingObject.SetActive(false);
            auto& fitting = fittingObject.AddComponent<ProthesisTreatment>();
            fitting.m_PatientTreatmentType = PatientTreatmentType::ArmtProtheses;
            fitting.m_AiPatientActivitie = seat;
            fitting.m_MedicineMovingPosition = fittingObject.AddChild("Arm", {0, 1, 0});
            fitting.m_AiMovingPosition = fittingObject.AddChild("Nurse", {1, 0, -1});
            fitting.m_RugPlane = fittingObject.AddChild("Pad").AddComponent<RugPlane>();
            fitting.m_CostumerTips = Pile({0, 0, -2});
            // The relay sits on the seat and points at the fitting, the same link the plaster beds
            // use.
            seat.gameObject().AddComponent<ActivateRecept>().m_PacientTreatment = fitting;

            GameObject& stationObject = root.AddChild("Station");
            auto& station = stationObject.AddComponent<ProthesisDiagnoze>();
            station.m_LabelPosition = stationObject.AddChild("Label point", {0, 2, 1});
            station.m_RugPlane = stationObject.AddChild("Pad").AddComponent<RugPlane>();
            station.m_ProthesisRoomManager = made.room;
            station.m_ProthesisTreatment = fitting;
            // The fitting and the station refer to each other, so this link can only be set once
            // both exist.
            fitting.m_ProthesisDiagnoze = station;
            station.m_PatientActivitie = seat;
            station.m_Recept = stationObject.AddComponent<Recept>();
            station.m_Recept->m_PacientTreatmentRecept = {Needs(ArmPrinted)};
            made.station = station;
            made.fitting = fitting;
        });
        return made;
    }

    /// The plaster room with its beds and chairs, and training positions each with one station of the kind.
    struct Gym {
        // Holds every station by its own type, so a test can still reach one after it has dropped
        // entries from the room's list of positions.
        Ref<GypsumRebilitationManager> room;
        std::vector<Ref<RebilitationTreatment>> plaster;
        Ref<ArmRebilitation> arm;
        Ref<LegRebilitation> leg;
        Ref<YogaRebilitation> yoga;
        Ref<ClientPayMoney> pile;
    };
    // Makes one training place of the given station type and ties the room's position entry to it.
    // The caller still has to store the returned station in the entry's field for that type.
    template <class Station>
    Station& Training(GypsumRebilitationManager& room, RebilitiationPos& position, const Vec3& at,
                      ClientPayMoney& pile) {
        AiPatientActivitie& place = Spot(RebilitationDevice, at);
        position.m_AiPatientActivitie = place;
        GameObject& object = GameObject::Create("Training");
        // Off while its fields are being filled, and switched on again only when it is complete.
        object.SetActive(false);
        object.SetPosition(at);
        auto& station = object.AddComponent<Station>();
        station.m_LabelPosition = object.AddChild("Label point", {0, 2, 1});
        station.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
        station.m_PatientActivitie = place;
        // Training and plaster removal pay into the same pile, so its value is the sum of both.
        station.m_CostumerTips = pile;
        object.SetLocalScale(0);
        object.SetActive(true);
        (void)room;
        return station;
    }
    /// Switched off: it starts once `Open` switches it on.
    Gym PlasterRoom(int beds, int chairs) {
        Gym made;
        made.pile = Pile({0, 0, 6});
        GameObject& root = GameObject::Create("Plaster room");
        // Keeping the room off gives a test time to drop training positions or switch off a bed
        // before the first patient is let in.
        root.SetActive(false);
        auto& room = root.AddComponent<GypsumRebilitationManager>();
        made.room = room;
        room.m_ClientSpawnTime = 2;
        room.m_DeseasesTypes = {{Scissors}};
        room.m_Recep = root.AddComponent<Recept>();
        // The simple and the hard recipe both ask for one pair of scissors, so plaster removal
        // pays 5 whichever one is drawn.
        room.m_Recep->m_PacientTreatmentRecept = {Needs(Scissors), Needs(Scissors, DeseasesType::Hard)};
        for (int chair = 0; chair < chairs; ++chair) {
            room.m_WaitingPositions.emplace_back(
                Spot(Waiting_At_Patient_Room_Chair, {-6.0f - 1.5f * static_cast<float>(chair), 0, 3}));
        }
        // Beds are placed three units apart, going left from the origin: x = 0, then -3.
        for (int bed = 0; bed < beds; ++bed) AddPlasterBed(made, {-3.0f * static_cast<float>(bed), 0, 0});
        // Sized once, before any entry is passed on by reference; growing the vector later would
        // leave such references dangling. Entry 0 is for the arms, 1 for the legs and 2 for yoga,
        // and RoomVisit::Training picks by these numbers.
        room.m_RebilitationPositions.resize(3);
        made.arm = Training<ArmRebilitation>(room, room.m_RebilitationPositions[0], {3, 0, 3}, *made.pile);
        room.m_RebilitationPositions[0].m_ArmRebilitation = made.arm;
        made.leg = Training<LegRebilitation>(room, room.m_RebilitationPositions[1], {5, 0, 3}, *made.pile);
        // Beside the station, which switches off while its patient walks.
        GameObject& walk = GameObject::Create("Walk");
        walk.SetPosition({5, 0, 3});
        made.leg->m_AiPatientHoldForAnim = walk.AddChild("Carrier");
        // The walk is three units long, which is why the walking test can ask for a distance of
        // more than two.
        made.leg->m_MovingDestination = walk.AddChild("Far end", {0, 0, 3});
        room.m_RebilitationPositions[1].m_LegRebilitation = made.leg;
        made.yoga = Training<YogaRebilitation>(room, room.m_RebilitationPositions[2], {7, 0, 3}, *made.pile);
        room.m_RebilitationPositions[2].m_YogaRebilitation = made.yoga;
        return made;
    }
    // Call this after all changes to the room's lists, since the room begins its work from here.
    static void Open(Gym& gym) { gym.room->gameObject().SetActive(true); }
    // Adds a bed together with its treatment. The two room lists grow in step, so an index means
    // the same bed in both, and the gym's own list follows the same order.
    RebilitationTreatment& AddPlasterBed(Gym& gym, const Vec3& at) {
        AiPatientActivitie& bed = Spot(Patient_Room_, at);
        // A child of the bed's object, so switching the bed off takes its treatment with it.
        GameObject& object = bed.gameObject().AddChild("Plaster off");
        object.SetActive(false);
        auto& plaster = object.AddComponent<RebilitationTreatment>();
        plaster.m_AiPatientActivitie = bed;
        plaster.m_MedicineMovingPosition = object.AddChild("Cast", {0, 1, 0});
        plaster.m_AiMovingPosition = object.AddChild("Doctor", {1, 0, -1});
        plaster.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
        plaster.m_CostumerTips = gym.pile;
        // Opens the treatment for the patient on this bed, as the relay on the prosthesis seat
        // does.
        bed.gameObject().AddComponent<ActivateRecept>().m_PacientTreatment = plaster;
        gym.room->m_PacientDiagnozeZone.emplace_back(bed);
        gym.room->m_RebilitationTreatment.emplace_back(plaster);
        gym.plaster.emplace_back(plaster);
        return plaster;
    }
    /// The first plaster-removal spot that is open, once there is one.
    RebilitationTreatment* OpenPlaster(const Gym& gym) {
        // Goes through the beds in the order they were added. The result is null while none is
        // open, so callers wait for it before using it.
        for (RebilitationTreatment* spot : gym.plaster) {
            if (spot->IsObjectActivate()) return spot;
        }
        return nullptr;
    }

    // Counts over the whole life of the fixture. To get the share of a later stage, subtract the
    // value noted earlier.
    int healed = 0;
    // Empty until Operating has run, since only the surgery builder creates the ward.
    Ref<PatientBedManager> ward;
};

/// What one patient's visit came to.
struct Visit {
    double serviceSeconds = 0;
    int paid = 0;
    int healed = 0;
};

/// One patient through one room, served at a speed of 2 and handed all it needs.
class RoomVisit : public FloorTwoRooms {
public:
    // A speed other than 1 tells the two kinds of station apart: one that measures work finishes
    // in half the time, one that runs by the clock does not.
    static constexpr float kServerSpeed = 2;

    Visit Xray() {
        PacientTreatment& chair = Chair({4, 0, -4});
        ClientPayMoney& pile = ChairWithPile(chair);
        // The visit hides the builder of the same name, so the base class has to be named here.
        XrayDiagnozeManager& room = FloorTwoRooms::Xray(2, {&chair});
        EXPECT_TRUE(PlayUntil([&] { return room.IsPacientReadyForDiagnoze(); }));
        const double seconds = Serve(room, kServerSpeed);
        // The patient must first leave the X-ray and sit down at the medicine chair, which opens
        // only then.
        EXPECT_TRUE(PlayUntil([&] { return chair.IsObjectActivate(); }));
        HandAll(chair);
        // Leaves the items time to arrive and the payment to be made before the pile is read.
        Play(1);
        return {seconds, pile.value(), healed};
    }
    // Each surgery visit runs the whole path and keeps one part of it: the front is the operation,
    // the back is the after-operation bed.
    Visit SimpleSurgery() { return Surgery(DeseasesType::Simple).front(); }
    Visit HardSurgery() { return Surgery(DeseasesType::Hard).front(); }
    Visit AfterOperationBed() { return Surgery(DeseasesType::Hard).back(); }
    // Here the time is the station's alone. The fitting that follows adds the payment and the
    // healed patient.
    Visit Prosthesis() {
        FloorTwoRooms::Prosthesis made = ProsthesisRoom(3);
        EXPECT_TRUE(PlayUntil([&] { return made.station->IsPacientReadyForDiagnoze(); }));
        const double seconds = Serve(*made.station, kServerSpeed);
        EXPECT_TRUE(PlayUntil([&] { return made.fitting->IsObjectActivate(); }));
        HandAll(*made.fitting);
        Play(1);
        return {seconds, made.fitting->m_CostumerTips->value(), healed};
    }
    Visit Plaster() {
        // With no chairs there is nowhere to wait, so the patient has to go straight to the only
        // bed.
        Gym gym = PlasterRoom(1, 0);
        // Without training positions the visit ends at the plaster, which leaves 5 in the pile and
        // nobody counted as healed.
        gym.room->m_RebilitationPositions.clear();
        Open(gym);
        EXPECT_TRUE(PlayUntil([&] { return OpenPlaster(gym) != nullptr; }));
        HandAll(*OpenPlaster(gym));
        Play(1);
        return {0, gym.pile->value(), healed};
    }
    // The numbers are the entries of the room's position list, in the order PlasterRoom fills
    // them.
    Visit Dumbbells() { return Training(0); }
    Visit Walk() { return Training(1); }
    Visit Yoga() { return Training(2); }

private:
    /// The operating place's part, and the after-operation bed's.
    std::array<Visit, 2> Surgery(DeseasesType severity) {
        FloorTwoRooms::Surgery place = Operating(severity);
        EXPECT_TRUE(PlayUntil([&] { return place.preOp->IsObjectActivate(); }));
        HandAll(*place.preOp);
        EXPECT_TRUE(PlayUntil([&] { return place.station->IsPacientReadyForDiagnoze(); }));
        // Noted before the service, because the patient later moves off this bed and the place may
        // then belong to someone else.
        AiPatientController& patient = *place.bed->m_AiPatientActivitie->occupant();
        const double seconds = Serve(*place.station, kServerSpeed);
        Play(1);
        // Taken before the second part begins, so the operation's payment and count stay apart
        // from what the after-operation bed adds.
        const Visit operation{seconds, place.station->m_CostumerTips->value(), healed};
        // A simple case is finished here, so its second visit stays at zero.
        if (severity == DeseasesType::Hard) {
            // A hard case is over only when its patient has been moved from the operating bed to
            // another place, which is the stretcher.
            EXPECT_TRUE(PlayUntil([&] { return patient.ReturnPacientActivitie() != place.bed->m_AiPatientActivitie; }));
            // The stretcher is found through the patient's present place, so this has to come
            // before the patient is given the new bed.
            auto& stretcher = *patient.ReturnPacientActivitie()->GetComponent<MedicalStretcherController>();
            // The pick-up sign shows that the stretcher can be taken.
            EXPECT_TRUE(PlayUntil([&] { return stretcher.m_PickUpSprite->activeSelf(); }));
            // The patient is assigned to the bed first, and the stretcher is reset only
            // afterwards.
            place.freeAfterOpBed->SetBedActivitieToAiCharacter(patient);
            stretcher.ResetMedicalStretcher();
            EXPECT_TRUE(PlayUntil([&] { return place.afterOp->IsObjectActivate(); }));
            HandAll(*place.afterOp);
            Play(1);
        }
        // Only the difference is credited to the bed. For a hard case the count goes from 0 after
        // the operation to 1, so the bed is credited with 1.
        return {operation, Visit{0, place.afterOp->m_CostumerTips->value(), healed - operation.healed}};
    }
    // Keeps a single training position, so the patient can only go on to the kind being measured.
    Visit Training(std::size_t kept) {
        Gym gym = PlasterRoom(1, 0);
        std::vector<RebilitiationPos>& positions = gym.room->m_RebilitationPositions;
        // The kept entry is copied into the new list before the old contents are replaced. From
        // here on it is entry 0, so the stations are reached through the gym and not by the old
        // number.
        positions = {positions[kept]};
        Open(gym);
        EXPECT_TRUE(PlayUntil([&] { return OpenPlaster(gym) != nullptr; }));
        HandAll(*OpenPlaster(gym));
        // The casts give the branches a common base type, since the three station types differ.
        RebilitationStation* station = kept == 0   ? static_cast<RebilitationStation*>(gym.arm.get())
                                       : kept == 1 ? static_cast<RebilitationStation*>(gym.leg.get())
                                                   : gym.yoga.get();
        EXPECT_TRUE(PlayUntil([&] { return station->IsPacientReadyForDiagnoze(); }));
        const double seconds = Serve(*station, kServerSpeed);
        // The pile already holds the 5 from the plaster, so the fee is checked against this value
        // and not against zero.
        const int beforeFee = gym.pile->value();
        // Stops half a second before the training ends, when the fee must still be unpaid, then
        // plays one second more to go half a second past the end. The walk's length is used for
        // all three kinds.
        Play(LegRebilitation::kWalkSeconds - 0.5);
        EXPECT_EQ(gym.pile->value(), beforeFee) << "the fee comes at the training's end";
        Play(1);
        return {seconds, gym.pile->value(), healed};
    }

    // The test base class leaves this function abstract. An empty body makes the class complete,
    // so it can be created as a plain local object inside another test.
    void TestBody() override {}
};

// One row of expected results, with a pointer to the visit that should produce them.
struct Room {
    const char* name;
    Visit (RoomVisit::*visit)();
    /// At a server's speed of 2 the work kind takes half its 2 s, the clock kind all of it.
    double serviceSeconds;
    // The pile's value after the visit: the price of one item, plus the fee where the patient also
    // trains. X-ray gives 7, and each training gives 5 plus the fee.
    int paid;
    int healed;
};

// Only the rooms that complete a treatment count a healed patient. Plaster removal, dumbbells and
// the walk all expect 0, although each of them is paid for.
const Room kRooms[] = {
    {"Xray", &RoomVisit::Xray, 1, 7, 1},
    {"SimpleSurgery", &RoomVisit::SimpleSurgery, 1, 11, 1},
    // A hard case pays at the operation and again at the after-operation bed, and is counted there.
    {"HardSurgery", &RoomVisit::HardSurgery, 1, 11, 0},
    {"AfterOperationBed", &RoomVisit::AfterOperationBed, 0, 13, 1},
    {"Prosthesis", &RoomVisit::Prosthesis, 2, 17, 1},
    {"Plaster", &RoomVisit::Plaster, 0, 5, 0},
    {"Dumbbells", &RoomVisit::Dumbbells, 1, 5 + RebilitationStation::kFee, 0},
    {"Walk", &RoomVisit::Walk, 1, 5 + RebilitationStation::kFee, 0},
    // The one training counted.
    {"Yoga", &RoomVisit::Yoga, 1, 5 + RebilitationStation::kFee, 1},
};

// GoogleTest finds this function by its name and argument types, and uses it to show a row by name
// in its messages.
void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

// Has no scene of its own. Each case creates its own RoomVisit, so nothing carries over from one
// row to the next.
class EachRoom : public testing::TestWithParam<Room> {};

TEST_P(EachRoom, KeepsItsOwnTimingPaymentAndEventCount) {
    RoomVisit room;
    const Visit visit = (room.*GetParam().visit)();
    // The service is counted in whole frames, so the tolerance of 0.1 seconds allows for six of
    // them.
    EXPECT_NEAR(visit.serviceSeconds, GetParam().serviceSeconds, 0.1);
    EXPECT_EQ(visit.paid, GetParam().paid);
    EXPECT_EQ(visit.healed, GetParam().healed);
}

// The row's name becomes part of the test's name, so every name must be unique and made up of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(FloorTwo, EachRoom, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<Room>& room) { return std::string(room.param.name); });

TEST_F(FloorTwoRooms, TheXrayKeepsItsPatientFourSecondsAndNeverSendsTwoToItsSpot) {
    // With a single waiting chair the last waiter is called just as the arrivals restart with nobody waiting.
    std::vector<PacientTreatment*> chairs;
    // Three medicine chairs give examined patients somewhere to go, so the X-ray spot can keep
    // passing them on.
    for (const float x : {3.0f, 5.0f, 7.0f}) chairs.push_back(&Chair({x, 0, -4}));
    XrayDiagnozeManager& room = Xray(1, chairs);
    const AiPatientActivitie& spot = *room.m_PacientDiagnozeZone;
    ASSERT_TRUE(PlayUntil([&] { return room.IsPacientReadyForDiagnoze(); }));
    AiPatientController& first = *room.current();
    Serve(room);
    // Together with the 0.4 seconds below this looks just before and just after the four-second
    // mark, at 3.8 and 4.2.
    Play(3.8);
    EXPECT_EQ(room.current(), &first) << "four seconds on the spot after the picture";
    Play(0.4);
    EXPECT_NE(first.ReturnPacientActivitie(), &spot);

    int served = 1;
    for (double time = 0; time < 40; time += kFrame) {
        // Counts every patient whose place is the X-ray spot, including one still walking to it;
        // an occupant alone would not show that two had been sent.
        int headingThere = 0;
        for (AiPatientController* patient : FindAllObjects<AiPatientController>()) {
            if (patient->ReturnPacientActivitie() == &spot) ++headingThere;
        }
        ASSERT_LE(headingThere, 1);
        ASSERT_LE(room.waiting().size(), 1u);
        // Serving steps the engine by itself, so those frames come on top of the 40 seconds and
        // pass without the checks above.
        if (room.IsPacientReadyForDiagnoze() && room.current()->IsTargetNull()) {
            Serve(room);
            ++served;
        }
        room.SpawnCLients();  // a scene event asking again starts no second arrivals
        engine.Step(kFrame);
    }
    // Includes the first patient, so at least two more must have come through while the checks
    // were running.
    EXPECT_GE(served, 3);
}

TEST_F(FloorTwoRooms, AProsthesisRoomFillsItsChairsOneArrivalAtATime) {
    Prosthesis made = ProsthesisRoom(3);
    // With the station off no chair is emptied, so the number waiting can only grow.
    made.station->gameObject().SetActive(false);  // nobody is called away
    // The first arrival is due at 4 seconds: none at 3.9, and one at 4.1.
    Play(3.9);
    EXPECT_TRUE(made.room->waiting().empty());
    Play(0.2);
    EXPECT_EQ(made.room->waiting().size(), 1u);
    // In 24 seconds there would be time for six arrivals, yet three chairs may hold only three.
    // Asking again on every frame must not speed them up either.
    for (double time = 0; time < 20; time += kFrame) {
        made.room->SpawnCLients();
        engine.Step(kFrame);
        ASSERT_LE(made.room->waiting().size(), 3u);
    }
    EXPECT_EQ(made.room->waiting().size(), 3u);
}

TEST_F(FloorTwoRooms, EveryPlasterBedIsFilledOnceEvenOneBoughtWhilePatientsWait) {
    Gym gym = PlasterRoom(2, 3);
    gym.room->m_RebilitationPositions.clear();
    // The second bed stands for one not bought yet: it is already in the room's list, but switched
    // off before the room opens.
    AiPatientActivitie& bought = *gym.room->m_PacientDiagnozeZone.back();
    bought.gameObject().SetActive(false);
    Open(gym);
    // Four arrivals are needed, one for the bed that is on and three for the chairs.
    ASSERT_TRUE(PlayUntil([&] { return gym.room->waiting().size() == 3; }, 30));
    EXPECT_TRUE(gym.room->m_PacientDiagnozeZone.front()->IsUsed());

    bought.gameObject().SetActive(true);
    // The chairs are full at this point, so the new bed has to be filled from those waiting.
    ASSERT_TRUE(PlayUntil([&] { return bought.IsUsed(); }, 2));
    // Occupant and patient must agree: the one on the bed also has the bed as its own place.
    EXPECT_EQ(bought.occupant()->ReturnPacientActivitie(), &bought);
    for (double time = 0; time < 15; time += kFrame) {
        engine.Step(kFrame);
        // Patients are counted by where they were sent, so a second one still on the way to a
        // taken bed would be noticed.
        for (const AiPatientActivitie* bed : gym.room->m_PacientDiagnozeZone) {
            int sent = 0;
            for (AiPatientController* patient : FindAllObjects<AiPatientController>()) {
                if (patient->ReturnPacientActivitie() == bed) ++sent;
            }
            ASSERT_LE(sent, 1);
        }
    }
    // One waiting patient went to the new bed, and the chair left behind has been taken again.
    EXPECT_EQ(gym.room->waiting().size(), 3u) << "the chairs fill up again";
}

TEST_F(FloorTwoRooms, TheWalkLetsItsPatientGoAtTheFarEndOfTheBars) {
    Gym gym = PlasterRoom(1, 0);
    std::vector<RebilitiationPos>& positions = gym.room->m_RebilitationPositions;
    // Keeps only the leg entry, so the patient must go to the walk once the plaster is off.
    positions = {positions[1]};
    Open(gym);
    ASSERT_TRUE(PlayUntil([&] { return OpenPlaster(gym) != nullptr; }));
    HandAll(*OpenPlaster(gym));
    ASSERT_TRUE(PlayUntil([&] { return gym.leg->IsPacientReadyForDiagnoze(); }));
    // Taken before the service, because the place is given up at the end of the walk and then no
    // longer leads to the patient.
    AiPatientController& walker = *gym.leg->m_PatientActivitie->occupant();
    Serve(*gym.leg);
    Play(0.5);
    EXPECT_FALSE(gym.leg->gameObject().activeSelf()) << "the station switches off while its patient walks";
    ASSERT_TRUE(PlayUntil([&] { return !gym.leg->m_PatientActivitie->IsUsed(); }, 7));
    // Read after the patient was let go. The far end is three units away, so a distance above 2
    // shows that the patient was not carried back with the carrier.
    const Vec3 start = gym.leg->m_AiPatientHoldForAnim->position();
    EXPECT_GT(Distance(walker.transform().position(), start), 2) << "it stays where the walk took it";
    // The patient must no longer hang on the carrier, or it would go on moving with it.
    EXPECT_EQ(walker.transform().parent(), nullptr);
    EXPECT_TRUE(PlayUntil(
        [&] { return walker.ReturnControllState() == AiPatientController::AiControllerStates::LeaveHospital; }, 5))
        << "and walks out";
}

TEST_F(FloorTwoRooms, OperatingPatientsAskedForTogetherComeUpFiveSecondsApart) {
    Surgery place = Operating(DeseasesType::Simple);
    auto& arrivals = *FindObject<AiOperatingPatientSpawner>();
    const auto cameUp = [] { return FindObjects<AiPatientController>().size(); };
    engine.Step(kFrame);  // the bed asks on its first frame
    // With the bed's own request this makes three at the same moment.
    arrivals.SpawnOperatingPatient(*place.bed);
    arrivals.SpawnOperatingPatient(*place.bed);
    // Arrivals are due at 0, 5 and 10 seconds. The checks fall at about 4.9, 9.9 and 10.1, so they
    // see 1, 2 and then 3 patients.
    Play(AiOperatingPatientSpawner::kArrivalSpacing - 0.1);
    EXPECT_EQ(cameUp(), 1u);
    Play(AiOperatingPatientSpawner::kArrivalSpacing);
    EXPECT_EQ(cameUp(), 2u);
    Play(0.2);
    EXPECT_EQ(cameUp(), 3u);
    // Another full spacing passes with nothing asked for, so the next request should be met at
    // once and not five seconds later.
    Play(AiOperatingPatientSpawner::kArrivalSpacing);
    arrivals.SpawnOperatingPatient(*place.bed);
    Play(0.1);
    EXPECT_EQ(cameUp(), 4u) << "the spacing is spent once they have come";
}

TEST_F(FloorTwoRooms, AHardCaseFreesItsOperatingPlaceOnTheShortestPushAndLeavesItsAfterOperationBedDirty) {
    Surgery place = Operating(DeseasesType::Hard);
    ASSERT_TRUE(PlayUntil([&] { return place.preOp->IsObjectActivate(); }));
    HandAll(*place.preOp);
    ASSERT_TRUE(PlayUntil([&] { return place.station->IsPacientReadyForDiagnoze(); }));
    // Kept from before the operation, since this bed will have another occupant by the end of the
    // test.
    AiPatientController& patient = *place.bed->m_AiPatientActivitie->occupant();
    Serve(*place.station);
    ASSERT_TRUE(PlayUntil([&] { return patient.ReturnPacientActivitie() != place.bed->m_AiPatientActivitie; }));
    auto& stretcher = *patient.ReturnPacientActivitie()->GetComponent<MedicalStretcherController>();
    ASSERT_TRUE(PlayUntil([&] { return stretcher.m_PickUpSprite->activeSelf(); }));
    // Waits with the stretcher untouched: being ready for pick-up is not enough to free the
    // operating place.
    Play(3);
    EXPECT_FALSE(place.bed->m_AiPatientActivitie->IsUsed()) << "no one new while the stretcher waits";

    // Taken and let go between two looks.
    GameObject& hands = GameObject::Create("Hands");
    // No frame is stepped between taking and letting go, so code that only looked once a frame
    // whether the stretcher was held would miss it. Even this must free the place.
    stretcher.Attach(hands);
    stretcher.Detach(&hands);
    ASSERT_TRUE(PlayUntil([&] { return place.bed->m_AiPatientActivitie->IsUsed(); }, 15))
        << "the next patient comes up";
    // The place must have gone to someone new, not back to the patient who has just been operated
    // on.
    EXPECT_NE(place.bed->m_AiPatientActivitie->occupant(), &patient);

    // The same order as in the surgery visit: the patient gets the bed first, then the stretcher
    // is reset.
    place.freeAfterOpBed->SetBedActivitieToAiCharacter(patient);
    stretcher.ResetMedicalStretcher();
    ASSERT_TRUE(PlayUntil([&] { return place.afterOp->IsObjectActivate(); }));
    HandAll(*place.afterOp);
    Play(0.6);
    EXPECT_TRUE(place.afterOp->m_DropperList.front().m_DropperAnim->gameObject().activeSelf()) << "the drip hangs";
    EXPECT_TRUE(place.afterOp->IsPatientHealthy());
    // The dirt comes from the event at the end of the getting-up clip, some time after the patient
    // is healthy, so the test has to wait for it.
    EXPECT_TRUE(PlayUntil([&] { return !place.dirt->IsBedClean(); }, 3)) << "getting up leaves the bed dirty";
    // A dirty bed does not count as vacant, even though its patient is already leaving.
    EXPECT_FALSE(place.freeAfterOpBed->IsVacant());
    EXPECT_TRUE(patient.ReturnIsleavingGym());
}

}  // namespace
}  // namespace velmora
