#pragma once

#include "playtest/Goals.h"

// Running the hospital by hand: serving at the desk, making and carrying what a patient's prescription asks for, and
// mopping the beds that healed patients leave.
namespace velmora::playtest {

/// The next piece of hospital work, in order: serve a patient waiting at a desk; hand over what a seated patient needs
/// and is carried; put away carried items that nobody needs (into a machine that lacks them, onto a shelf); fetch what
/// a patient needs, from a shelf or a machine's tray, or make it; mop a dirty bed; stock a shelf that has room. None
/// when there is no such work.
GoalPtr HospitalWork();

/// What the seated patients still wait for, and whether anything makes it: for a stall's report.
std::string NeedsNow();

}  // namespace velmora::playtest
