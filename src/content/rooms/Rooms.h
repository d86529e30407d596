#pragma once

#include <string>
#include <vector>

#include "content/characters/Looks.h"
#include "content/floor/Fixture.h"
#include "core/upgrades/UpgradeData.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

// The upper floors' rooms, each a few rows of a floor's table. A room's rows share a department: its manager or
// queue takes the chairs, beds and stations of its own department, and rows that send patients on, or workers, name
// the department they send them to or serve. Waiting chairs are the ground floor's `WaitingChairs()`, and medicine
// chairs its `TreatmentChair()`.
namespace velmora::content {

// The second floor: X-ray, surgery with its after-operation beds, plaster and the gym, and prostheses.

// X-ray.

/// The X-ray stand with its pad, its tube head and its screen, whose clip shows the patient's bones. It takes the
/// waiting chairs of its own department and sends its patients to the treatment chairs of `treatment`, in table
/// order. Its patients come up in the elevator and leave by it. Its site may be opened by a crate or a pad; it starts
/// once it stands.
Fixture XrayRoom(std::string treatment);
/// The radiologist, who takes the X-ray of the `xray` department over from the player. Sold on a pad; the site is
/// where it stands, beside the stand's desk.
Fixture XrayDoctor(std::string xray);

// Surgery.

/// What every operating place shares: the arrivals by the elevator with the diseases below, the porters, the
/// stretcher pool, and the registries that a stretcher crew works with. One per floor, anywhere.
Fixture SurgeryManagers();
/// The surgery diseases, earliest first: the first is simple and the fallback; a hard one names a drip, and so comes
/// only once its drip is made, as the after-operation beds need it.
const std::vector<PatientType>& SurgeryDiseases();
/// An operating table where a patient is brought on a stretcher, with the pre-op pad where the operation's items are
/// handed over and laid out, and the operating pad beside it. Sold on a pad.
Fixture OperatingTable();
/// A bed where a hard case recovers on its drips, brought on a stretcher; getting up leaves it dirty. Sold on a pad.
Fixture RecoveryBed();
/// The surgeon, who operates at the tables of the `surgery` department. Sold on a pad. A doctor of another `role`
/// makes the same rounds of any room's stations that are served in place, such as the dentist's chairs or the
/// delivery beds, hired on `pad`, and reads the level-up cards of `scope`.
Fixture SurgeryDoctor(std::string surgery, Role role = Role::Surgeon,
                      LabelEnum pad = LabelEnum::UnlockOperationDoctorWorkerLabel,
                      UpgradeScopeType scope = UpgradeScopeType::SURGERY_DOCTOR);

// Plaster and the gym.

/// The first plaster bed, which comes with the room's manager: it takes the plaster beds, waiting chairs and training
/// places of its own department. Sold on a pad.
Fixture FirstPlasterBed();
/// A further plaster bed of the same room. Sold on a pad.
Fixture PlasterBed();
/// The training places, each sold on a pad: wall bars, bars to walk between, dumbbells, and the yoga mats, of which
/// there are three: 0 is green, 1 blue and 2 red.
Fixture WallBars();
Fixture WalkingBars();
Fixture Dumbbells();
Fixture YogaMat(int mat);
/// Takes plaster off at the beds of `plaster` with scissors from that department's dispenser. Sold on a pad.
Fixture RehabilitationDoctor(std::string plaster);
/// Trains the patients at the training places of `gym`. Sold on a pad.
Fixture Trainer(std::string gym);

// Prostheses.

/// The prosthesis room's manager: it takes the waiting chairs of its department. One per room, anywhere in it.
Fixture ProsthesisRoom();
/// A bench where a patient is measured for an arm, or a leg, and then fitted with what was printed. Sold on a pad.
Fixture ProsthesisBench(bool leg);
/// The prosthetist, who measures at the benches of `room`. Sold on a pad.
Fixture ProsthesisDoctor(std::string room);

// The third floor: the ultrasound, therapy, music and art, the brain scan, sleep and the coffee shop.
enum class BedRoomKind { UltraSound, BrainScan, Therapy, Sleep };
enum class TherapyKind { Music, Art };

/// The queue of a room of that kind, with three waiting chairs: its patients come up in the elevator and wait here
/// for a free bed. It also takes the `WaitingChairs()` rows of its department. It works from the load.
Fixture BedRoomQueue(BedRoomKind kind);

/// A bed of a room of that kind, with its device, its pad, its label and its payment pile; sold on a pad. It calls
/// the patients of its department's queue and sends them on to the places of the `next` department: treatment chairs
/// (`TreatmentChair()`, after the ultrasound and therapy), ward beds (`WardBed()`, after the brain scan) or sleep
/// beds (`SleepBed()`, after the sleep room). Therapy and sleep beds also send patients to the floor's music and
/// art queues.
Fixture RoomBed(BedRoomKind kind, std::string next);

/// The queue of the music or the art room, with three armchairs. One of each per floor, in the room's department.
Fixture TherapyQueue(TherapyKind kind);

/// A music therapy chair with its record player, or an art therapy chair with its easel: its pad, label and payment
/// pile. Sold on a pad. It calls the patients of its department's queue, prescribes and treats them.
Fixture TherapyChair(TherapyKind kind);

/// A sleep bed, which turns dirty with each sleeper and must be mopped before it is offered again. Sold on a pad.
Fixture SleepBed();

/// A café table and its chair, where a healed patient may stop for a coffee and a doughnut on the way out. Sold on
/// a pad.
Fixture CoffeeTable();

/// The waitress, who brings the guests at the tables of the `cafe` department what they ordered from the counters
/// (the machines' pick-up points) of the `counters` department, and bins what nobody wants. Sold on a pad.
Fixture Waitress(std::string cafe, std::string counters);

/// A doctor who stands at the station built by the site `station` (a `RoomBed` or a `TherapyChair`), in `role`'s
/// uniform, and serves its patients in the player's place; the site is where the doctor stands. Hired on `pad`.
Fixture StationDoctor(std::string station, Role role, LabelEnum pad);

// The fourth floor: the children's rooms, the dentist, the ultrasound, the birth ward and the cafeteria. A child comes
// with a parent, who sits on a stool beside each of its child's seats.
enum class ChildRoomKind { Diagnosis, Dentist, Therapy };

/// Four waiting seats on one beam, two for parents and two lower ones for their children, for the children's room of
/// the same department.
Fixture FamilyWaitingSeats();
/// The manager of a children's room of that kind: parents bring their children up in the elevator, and wait with
/// them on the `FamilyWaitingSeats()` of its department. One per room, anywhere in it; it works from the load.
Fixture ChildRoom(ChildRoomKind kind);

/// The children's examination corner: a bench where a child is first handed a thermometer and is then examined, with
/// its parent's stool. It sends a child who needs the children's pill to the `ChildChair()`s of its department, and
/// every other child to its `ChildBed()`s. It stands from the load.
Fixture ChildDiagnosisCorner();
/// A car-shaped chair where a child takes its pill, with its parent's stool, its pad and payment pile. Sold on a pad.
Fixture ChildChair();
/// A child's bed, with its parent's stool, which turns dirty with each child and must be mopped. Sold on a pad.
Fixture ChildBed();

/// A dentist's chair with its station: the toothpaste and the toothbrush that the treatment uses are handed over at
/// the chair, each on its own place of the tray, and the dentist's pad then serves the child. It calls the pairs of
/// its department's room. Sold on a pad.
Fixture DentistChair();
/// The same chair prescribing only `tool` (`ToothPasta` or `ToothBrush`), so that a child-room doctor, who brings one
/// kind, can serve it.
Fixture DentistChair(MedicineType tool);

/// A play mat with its station, where a child is examined and then plays with `toy` (`LetterCube` or `TeddyBear`),
/// the one toy it prescribes. It calls the pairs of its department's room. Sold on a pad.
Fixture ChildTherapyPlace(MedicineType toy);

/// What the birth ward shares: the registry of blanket colours, the mothers and their newborns, the porters who
/// bring the mothers up from the elevator with the stretchers, and the baby points' manager. One per floor, anywhere.
Fixture BirthWardManagers();
/// A delivery bed, with its pre-birth pad where the mother is handed her blanket, its birth station and monitor, and
/// its payment pile; the newborn and the mother leave it on stretchers. Sold on a pad.
Fixture BirthBed();
/// A newborn's crib with its changing table, where the fed baby waits, swaddled, to be fetched; the crib takes the
/// next newborn only once its baby has gone. Sold on a pad.
Fixture Crib();
/// A mother's recovery bed, with the rocking chair beside it where she waits for her baby; her bed is left dirty.
/// Sold on a pad.
Fixture MotherBed();
/// The midwife, who brings the birth ward's mothers and newborns what they need from the pick-up points of the
/// `supplies` departments: blankets first, then the cribs' and beds' needs, and the waiting mothers' babies last.
Fixture BirthNurse(std::vector<std::string> supplies);
/// What a swaddled baby of that blanket's colour carries, besides its model: its look in each skin. For its item row.
void AddSwaddledSkins(GameObject& item, MedicineType blanket);

/// A cafeteria table where a grown-up who is leaving eats a meal with a juice, with a high chair for a child who came
/// along; the grown-up pays for both. Sold on a pad.
Fixture EateryTable();

/// A doctor who serves the station of the site `place` (a corner, a dentist's chair or a play mat) and hands its
/// patients the item of the pick-up point of the site `pickUp`, whatever they were prescribed. Sold on `pad`.
Fixture ChildRoomDoctor(std::string place, std::string pickUp, Role role, LabelEnum pad);

}  // namespace velmora::content
