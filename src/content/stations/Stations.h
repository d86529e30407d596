#pragma once

#include <string>

#include "content/floor/Fixture.h"

// The patients' side of a floor: where they come from, where they are examined and treated, and where they leave.
// Each fixture is one row of a floor's table; they find each other once everything is built.
namespace velmora::content {

/// The floor's patient registries: the room spots and extra stops, the ward beds in table order (the first of which
/// is offered to the office from the start), the dirty beds and the diseases. One per floor, anywhere.
Fixture PatientRegistries();
/// The pool of adult patients, a template for each look, each showing what ails them until healed; and the card of
/// a prescription over a patient. One per floor, anywhere.
Fixture PatientPool();
/// The pool of children who come with a parent to the children's rooms, each showing what ails it. One per floor that
/// has such rooms, anywhere.
Fixture ChildPatientPool();
/// The point where patients come in from the street and go back to it. One per floor, on the walkable forecourt.
Fixture HospitalExit();

/// The doctor's desk, its patient's chair and the pad where the player examines, and a couch for a hard case when no
/// ward bed is free. Patients appear at the floor's exit. It takes the waiting chairs of its own department, and the
/// treatment chairs of `treatment` in table order. Its site may be opened by a crate; it works from the load.
Fixture DoctorOffice(std::string treatment);
/// Three waiting chairs on one beam, for the office of the same department.
Fixture WaitingChairs();
/// A reclining chair where a patient waits for what was prescribed, with the player's hand-over pad on its tray
/// side and a payment pile. Sold on a pad.
Fixture TreatmentChair();
/// A ward bed, which is made dirty by each healed patient and must be mopped before it is free again. Sold on a pad.
Fixture WardBed();

/// Lets the player hand patients their items and see the nearest prescription. The player fixture calls it once the
/// player's carry stack and hint bubble are built.
void AddPatientCare(GameObject& player);

}  // namespace velmora::content
