#pragma once

#include <map>
#include <string>
#include <vector>

// The game's own counts as a report shows them. Each is read in one place, from the subsystem that keeps it; one that
// the game does not have yet reads as zero or empty.
namespace velmora::playtest {

/// This floor's steps bought, and all its steps.
int StepsDone();
int StepsTotal();
/// From 1.
int Level();
/// Every step of this floor is bought.
bool FloorFinished();

int Cash();
int Tickets();
int Gems();

/// The kinds of the items in the player's hands, bottom first.
std::vector<std::string> CarriedItems();

/// Starts the counts below afresh, for a new run.
void StartCounting();
/// Takes note of what the game has done since the last frame; call once a frame.
void Count();

/// Item kind name to items taken from a machine or dispenser, since the run began.
std::map<std::string, int> ItemsMade();
/// Treatment-spot class name to patients finished there, since the run began.
std::map<std::string, int> PatientsHealed();

}  // namespace velmora::playtest
