#pragma once

namespace velmora::content {

class Floor;

/// The upgrade-card pick that follows each level-up, on the HUD's pop-up layer. It and the floor's level-up panel
/// wait for each other, so that the two never overlap.
void AddGamblePopup(Floor& floor);

}  // namespace velmora::content
