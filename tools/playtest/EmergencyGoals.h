#pragma once

#include "playtest/Goals.h"

// The emergency road by hand: take an ambulance's stretcher, push it to a free first-aid bay of its kind, fetch the
// medicine its patient needs from the cabinet and hand it over, then take the stretcher on to a free ward bed.
namespace velmora::playtest {

/// Push on the stretcher in hand to its bay or bed; none when there is none, or nowhere to take it yet.
GoalPtr StretcherInHand();
/// The next piece of emergency work, in order: push on the stretcher in hand; hand over carried first aid; fetch
/// first aid for a patient who waits for it; throw spare first aid away; take a stretcher that has somewhere to go.
/// None when there is none.
GoalPtr EmergencyWork();

}  // namespace velmora::playtest
