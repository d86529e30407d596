#pragma once

/// The clock of every live timer. It never trusts the device: it is the publisher's time, run on by real time.
namespace velmora::ServerTime {

inline constexpr int kUnknown = -1;

/// Unix seconds, or kUnknown until the server has answered. Never blocks, and is cheap enough for every frame.
int Get();
/// Whether the time is known. Asking is what starts the fetch.
bool IsFresh();

}  // namespace velmora::ServerTime
