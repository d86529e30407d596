#pragma once

/// The advertising service that fills the billboards in the world. The game only pauses and resumes it; on the desktop
/// it is a stand-in that shows the game's own placeholder posters.
namespace velmora::InWorldAds {

void Pause();
void Resume();
bool IsPaused();

}  // namespace velmora::InWorldAds
