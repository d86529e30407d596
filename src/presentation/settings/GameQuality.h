#pragma once

/// Chooses the graphics quality level, once per run: the stored override, or else what suits the device.
namespace velmora::GameQuality {

inline constexpr const char* QUALITY_KEY = "QUALITY_SETTINGS";

void SetupQualitySettings();

/// -1 when the stored override is unreadable.
int GetUserQualitySettingsIndex();
bool HasQualityOverride();
int GetQualityOverrideIndex();
int GetQualitySettingsIndexForDevice();

}  // namespace velmora::GameQuality
