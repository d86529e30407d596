/*
 * Keeps one manager for the whole run and a pool of sources that grows on demand. An effect asks
 * for a source, which FindSource picks, and starts it itself. Each voice remembers the effect it
 * was last lent to, and the limit check, the search for the oldest and the stop-all call all rest
 * on that record.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/Gameplay.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/SoundEffect.h"

namespace velmora::Fenmarch {

AudioManager* AudioManager::Instance() {
    return PerRun<Ref<AudioManager>>();
}

void AudioManager::OnCreate() {
    // A later manager destroys its own object before it can replace the registered one.
    if (Instance()) return Destroy(gameObject());
    PerRun<Ref<AudioManager>>() = this;
    KeepAcrossScenes(gameObject());
}

void AudioManager::OnFirstFrame() {
    if (music) music->Play();
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
    const auto playing =
        std::ranges::count_if(audioSources, [&](const Voice& voice) { return voice.IsPlaying(effect); });
    // With a limit of 2, a third start finds 2 < 2 false.
    return effect.maxConcurrentSounds == 0 || playing < effect.maxConcurrentSounds;
}

AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const {
    AudioSource* oldest = nullptr;
    for (const Voice& voice : audioSources) {
        if (voice.IsPlaying(effect) && (!oldest || voice.source->time() > oldest->time())) oldest = voice.source;
    }
    return oldest;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect) const {
    for (const Voice& voice : audioSources) {
        if (voice.IsPlaying(effect)) voice.source->Stop();
    }
}

bool AudioManager::Voice::IsPlaying(const SoundEffect& wanted) const {
    return effect.get() == &wanted && source->isPlaying();
}

AudioSource& AudioManager::Lend(SoundEffect& effect, bool positional) {
    AudioSource& source = FindSource(effect);
    source.positional = positional;
    return source;
}

AudioSource& AudioManager::FindSource(SoundEffect& effect) {
    // With a positive limit, reaching it means that at least one voice plays this effect, so an
    // oldest one exists. Its record already names the effect.
    if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect)) {
        return *GetOldestSource(effect);
    }
    for (Voice& voice : audioSources) {
        // A lent source counts as idle until its caller plays it, so play it before asking for
        // another.
        if (voice.source->isPlaying()) continue;
        voice.effect = effect;
        return *voice.source;
    }
    auto& source = gameObject().AddChild("Source").AddComponent<AudioSource>();
    audioSources.push_back({source, effect});
    return source;
}

}  // namespace velmora::Fenmarch
