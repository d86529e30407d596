#pragma once

#include <string>

#include "content/characters/Looks.h"
#include "content/floor/Fixture.h"

// The upper floors' rooms, each a few rows of a floor's table. A room's rows share a department: its queue, its
// waiting chairs and its beds or therapy chairs. Rows that send patients on name the department they send them to.
namespace velmora::content {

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

}  // namespace velmora::content
