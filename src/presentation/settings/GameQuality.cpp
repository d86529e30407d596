/*
 * Resolves one quality level and keeps it in a per-run cache. A stored override comes first;
 * without one, the device's memory and GPU name decide between low and high. Setup applies the
 * result, while saving updates the store and the cache and tells listeners without touching the
 * running level.
 */
#include "presentation/settings/GameQuality.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/TessarkConfig.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Quality.h"
#include "engine/store/KeyValueStore.h"

namespace velmora::GameQuality {
namespace {

constexpr int kUnknown = -1;
constexpr int kLow = 0;
constexpr int kHigh = 1;
constexpr int kLeastSystemMemoryMb = 3077;
constexpr int kTooLittleGraphicsMemoryMb = 1024;
constexpr std::array<std::string_view, 1> BAD_GPUS{"Adreno (TM) 308"};

struct Choice {
    int CachedQualityIndex = kUnknown;
    Event<int> changed;
};

constexpr int HighestLevel() {
    return Quality::kLevelCount - 1;
}

}  // namespace

void SetupQualitySettings() {
    const int index = GetUserQualitySettingsIndex();
    if (index != kUnknown && index != Quality::level()) Quality::SetLevel(index);
}

int GetUserQualitySettingsIndex() {
    int& index = PerRun<Choice>().CachedQualityIndex;
    // An unreadable override leaves the cache at -1, so the next call tries again; it does not
    // fall back to the device's choice.
    if (index < 0) index = HasQualityOverride() ? GetQualityOverrideIndex() : GetQualitySettingsIndexForDevice();
    return index;
}

bool HasQualityOverride() {
    return Store().HasKey(QUALITY_KEY);
}

int GetQualityOverrideIndex() {
    // An entry that is not a number reads as either fallback.
    const bool readable = Store().GetInt(QUALITY_KEY, kLow) == Store().GetInt(QUALITY_KEY, kHigh);
    // A stored 1 reads as 1 both times, but an unreadable entry reads as 0 and then 1, and the
    // mismatch gives it away.
    if (!readable) return kUnknown;
    // A record from another build may name a level that this one does not have.
    return std::clamp(Store().GetInt(QUALITY_KEY), kLow, HighestLevel());
}

int GetQualitySettingsIndexForDevice() {
    if (Tunables().dynamic_quality != 1) return kHigh;
    const Device& device = Device::Get();
    // The system memory bound is inclusive and the graphics bound exclusive: 3077 MB and 1025 MB
    // pass, while 1024 MB of graphics memory gives low. The GPU name must match a listed one in
    // full.
    const bool capable = device.systemMemoryMb >= kLeastSystemMemoryMb &&
                         device.graphicsMemoryMb > kTooLittleGraphicsMemoryMb &&
                         std::ranges::find(BAD_GPUS, device.graphicsName) == BAD_GPUS.end();
    return std::min(capable ? kHigh : kLow, HighestLevel());
}

void SaveQualityOverrideIndex(int index) {
    Store().SetInt(QUALITY_KEY, index);
    PerRun<Choice>().CachedQualityIndex = std::clamp(index, kLow, HighestLevel());
    PerRun<Choice>().changed.Raise(index);
}

Event<int>& OnQualityIndexChanged() {
    return PerRun<Choice>().changed;
}

}  // namespace velmora::GameQuality
