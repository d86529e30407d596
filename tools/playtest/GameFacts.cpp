#include "playtest/GameFacts.h"

namespace velmora::playtest {

// The floor's progression does not run yet.
int StepsDone() {
    return 0;
}

int StepsTotal() {
    return 0;
}

int Level() {
    return 0;
}

// The wallet does not run yet.
int Cash() {
    return 0;
}

int Tickets() {
    return 0;
}

int Gems() {
    return 0;
}

// The player's hands do not hold items yet.
std::vector<std::string> CarriedItems() {
    return {};
}

// No machine or dispenser hands out items yet.
std::map<std::string, int> ItemsMade() {
    return {};
}

// No treatment spot finishes patients yet.
std::map<std::string, int> PatientsHealed() {
    return {};
}

}  // namespace velmora::playtest
