/*
 * Decides whether an effect may start, borrows a source from the manager, and sets that source up
 * from the effect's fields. Both play calls go through MayStart before borrowing, so a refusal
 * changes nothing. Start then records the time and the clip index, which the next delay check and
 * clip choice read.
 */
#include "presentation/audio/SoundEffect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "presentation/audio/AudioManager.h"

namespace velmora {
namespace {

using Fenmarch::AudioManager;

constexpr float kPitchLimit = 3;

}  // namespace

AudioSource* SoundEffect::Play(float volumeMultiplier) {
    if (!MayStart()) return nullptr;
    return Start(AudioManager::Instance()->GetFreeAudioSource(*this), volumeMultiplier);
}

AudioSource* SoundEffect::Play3D(const Vec3& position, float volumeMultiplier) {
    if (!MayStart()) return nullptr;
    AudioSource& source = AudioManager::Instance()->GetFreeAudioSource3D(*this);
    source.transform().SetPosition(position);
    source.minDistance = soundSettings3D.minDistance;
    source.maxDistance = soundSettings3D.maxDistance;
    return Start(source, volumeMultiplier);
}

void SoundEffect::StopAll() const {
    if (AudioManager* manager = AudioManager::Instance()) manager->StopAllSourcesOfEffect(*this);
}

bool SoundEffect::MayStart() const {
    const AudioManager* manager = AudioManager::Instance();
    // The play calls use the manager without a check of their own and rely on this one.
    if (!manager || clips.empty() || Time::realNow() < lastPlayTime + minDelay) return false;
    // RestartOldest passes even at its limit, because the manager then hands back a source that is
    // already playing.
    return concurrentLimit != ConcurrentLimit::DontPlay || manager->IsBelowConcurrentLimit(*this);
}

int SoundEffect::ChooseClip() {
    const int count = static_cast<int>(clips.size());
    if (mode == Mode::SequentialAutoReset) {
        // Compare before moving the reset time on, since each start renews it. With three clips,
        // quick starts give 0, 1, 2, 2, and a long enough pause gives 0 again.
        const bool afterPause = Time::realNow() + Time::kTolerance >= nextResetTime;
        nextResetTime = Time::realNow() + sequentialResetTime;
        return afterPause ? 0 : std::min(lastIndex + 1, count - 1);
    }
    // Stepping 1 to count - 1 places on from the last clip cannot land on it: with four clips and
    // last 2, the results are 3, 0 or 1. A single clip always gives 0.
    if (mode == Mode::RandomNonLast && lastIndex >= 0) return (lastIndex + random_.Range(1, count)) % count;
    return random_.Range(0, count);
}

AudioSource* SoundEffect::Start(AudioSource& source, float volumeMultiplier) {
    lastPlayTime = Time::realNow();
    lastIndex = ChooseClip();
    source.clip = clips[lastIndex];
    source.group = mixerAttach;
    // The volume is worked out once per start, so a later change of soundVolume reaches new starts
    // only. A muted effect still plays, at zero, and takes up a voice.
    source.volume = muted ? 0 : volume * AudioManager::Instance()->soundVolume * volumeMultiplier;
    source.loop = looping;
    source.pitch =
        pitchRange ? random_.Range(pitchSlider.x, pitchSlider.y) : std::clamp(pitch, -kPitchLimit, kPitchLimit);
    source.Play(playDelayed ? random_.Range(playDelayedSlider.x, playDelayedSlider.y) : 0);
    return &source;
}

}  // namespace velmora
