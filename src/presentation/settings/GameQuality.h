#pragma once

#include "engine/core/Event.h"

/// Chooses the graphics quality level, once per run: the stored override, or else what suits the device.
namespace velmora::GameQuality {

inline constexpr const char* QUALITY_KEY = "QUALITY_SETTINGS";

void SetupQualitySettings();

/// A level that exists; -1 when the stored override is unreadable, which is asked again next time.
int GetUserQualitySettingsIndex();
bool HasQualityOverride();
/// The stored override, brought within the levels there are; -1 when it is unreadable.
int GetQualityOverrideIndex();
int GetQualitySettingsIndexForDevice();

/// Stores an override, which takes effect at the next start.
void SaveQualityOverrideIndex(int index);
/// Raised with the index just stored.
Event<int>& OnQualityIndexChanged();

}  // namespace velmora::GameQuality
