#pragma once

#include "content/floor/Fixture.h"

// What a hospital has besides its wards: the reception, where visitors pay and wait, and the toilets.
namespace velmora::content {

/// The reception desk: visitors come in from the floor's exit and line up in front; whoever stands on the pad behind
/// the counter takes each one's fee and sends them to a free reception chair. Sold on a pad.
Fixture ReceptionDesk();
/// Three chairs on one beam where the desk's visitors rest a while before they go. Sold on a pad.
Fixture ReceptionChairs();
/// A toilet in its cubicle: a healed patient's stop on the way out, which pays for each use, and closes after a few
/// until someone brings a roll of paper to the pad in front. Sold on a pad.
Fixture Toilet();

}  // namespace velmora::content
