#pragma once

namespace velmora {

/// Where the emergency-call event stands; saved as its number.
enum class EventState {
    START = 0,          ///< Running, or its time is up with a reached milestone unpaid.
    END = 1,            ///< Closed; the cool-down runs.
    WAIT_TO_START = 2,  ///< A new event is to be prepared.
    DEFAULT = 3,        ///< Prepared; waiting for the player's start.
};

/// The look of the HUD's event button.
enum class EmergencyButtonState { DEFAULT = 0, START = 1, COLLECTMONEY = 2 };

}  // namespace velmora
