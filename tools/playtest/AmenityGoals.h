#pragma once

#include "playtest/Goals.h"

// The hospital's side jobs that no worker has taken over yet: serving at the reception desk, and bringing rolls of
// paper to the toilets that have run out.
namespace velmora::playtest {

/// Serve the visitor at the front of the reception's line when there is a chair to send it to; bring a carried roll
/// to a toilet that needs one, or fetch rolls for them from the dispenser. None while the receptionist and the
/// cleaner do these, or when there is nothing to do.
GoalPtr AmenityWork();

}  // namespace velmora::playtest
