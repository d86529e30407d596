/*
 * Plays sound effects made of silent test clips and checks which AudioSource answers, with which
 * clip, volume and play time. SoundEffect decides by its own rules whether a start is refused,
 * takes over a running source or picks another clip, while Sounds holds the shared effects and the
 * switch that silences them. Time moves only through Wait, so starts without a Wait between them
 * fall at the same moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Gameplay.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"

namespace velmora {
namespace {

// Longer than the total time played in each test here (3 seconds at most), so a started clip does
// not run out by itself before the checks.
constexpr float kClipSeconds = 5;

/// A run with its audio manager, and effects of named clips.
class AudioTest : public testing::Test {
protected:
    // Clips are named by index, "0", "1" and so on, which lets tests compare what was heard by
    // name.
    static void AddClips(SoundEffect& effect, int count) {
        for (int i = 0; i < count; ++i) {
            effect.clips.push_back(std::make_shared<AudioClip>(AudioClip{std::to_string(i), kClipSeconds, {}}));
        }
    }

    void Wait(double seconds) { engine.Step(seconds); }

    // Must stay above manager: members are built in this order, and creating the manager's object
    // needs a running engine.
    Engine engine;
    Fenmarch::AudioManager& manager = GameObject::Create("Audio").AddComponent<Fenmarch::AudioManager>();
};

// All three starts happen at one moment. A delay of 0.2 refuses the third, and so does a limit of
// 2 with two still sounding, while a limit of 0 means no limit even under DontPlay.
TEST_F(AudioTest, ThrottlesAndLimitsDecideWhetherAThirdStartPlays) {
    const struct {
        const char* name;
        std::function<void(SoundEffect&)> rule;
        bool thirdPlays;
    } cases[] = {
        {"least delay between starts", [](SoundEffect& e) { e.minDelay = 0.2f; }, false},
        {"refused at the limit",
         [](SoundEffect& e) { e.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay, e.maxConcurrentSounds = 2; },
         false},
        {"no limit",
         [](SoundEffect& e) { e.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay, e.maxConcurrentSounds = 0; },
         true},
    };
    for (const auto& [name, rule, thirdPlays] : cases) {
        SCOPED_TRACE(name);
        SoundEffect effect;
        AddClips(effect, 1);
        rule(effect);
        effect.Play();
        effect.Play();
        // A refused start returns null.
        EXPECT_EQ(effect.Play() != nullptr, thirdPlays);
    }
}

TEST_F(AudioTest, AtItsLimitAnEffectRestartsTheSourceThatHasPlayedLongest) {
    SoundEffect effect;
    AddClips(effect, 1);
    effect.concurrentLimit = SoundEffect::ConcurrentLimit::RestartOldest;
    effect.maxConcurrentSounds = 2;
    AudioSource* oldest = effect.Play();
    Wait(1);
    AudioSource* newer = effect.Play();
    Wait(1);
    // The first source has played for 2 seconds and the second for 1, so the third start takes
    // over the first: the same pointer comes back, with its time at zero.
    EXPECT_EQ(effect.Play(), oldest);
    EXPECT_NEAR(oldest->time(), 0, 1e-4f);
    EXPECT_TRUE(newer->isPlaying());
}

TEST_F(AudioTest, ASequenceStaysOnItsLastClipAndStartsOverAfterAPause) {
    SoundEffect effect;
    AddClips(effect, 3);
    effect.mode = SoundEffect::Mode::SequentialAutoReset;
    std::vector<std::string> heard;
    const auto play = [&] { heard.push_back(effect.Play()->clip->name); };
    // The wait also follows the fourth start. With the extra second below, the pause before the
    // fifth is 1.5 seconds, enough to start over at "0", while the 0.5 seconds between the others
    // is not.
    for (int i = 0; i < 4; ++i, Wait(0.5)) play();
    Wait(1);
    play();
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "1", "2", "2", "0"}));
}

TEST_F(AudioTest, ARandomNonLastEffectNeverRepeatsItsClip) {
    SoundEffect effect;
    AddClips(effect, 2);
    effect.mode = SoundEffect::Mode::RandomNonLast;
    std::string last;
    // With two clips the effect has to alternate. A plain random pick would get through 20 starts
    // without a repeat about once in 500,000 tries.
    for (int i = 0; i < 20; ++i) {
        const std::string now = effect.Play()->clip->name;
        EXPECT_NE(now, last);
        last = now;
    }
}

TEST_F(AudioTest, SoundsSwitchedOffAreSilentAndMuteTheirMixerGroup) {
    SoundEffect effect;
    AddClips(effect, 1);
    The::Sounds().SoundStateRefresh(false);
    Wait(0.1);
    // A silenced effect still hands back a source, at volume 0, rather than null as a refused one
    // does.
    EXPECT_EQ(effect.Play()->volume, 0);
    EXPECT_EQ(PerRun<AudioMixer>().GainOf(Sounds::kWorldGroup), 0);

    The::Sounds().SoundStateRefresh(true);
    effect.volume = 0.5f;
    // The effect's volume and the call's are multiplied: 0.5 * 0.5 = 0.25, exact in floating
    // point.
    EXPECT_EQ(effect.Play3D(kZero, 0.5f)->volume, 0.25f);
}

TEST_F(AudioTest, AMachineWithoutASoundOfItsOwnPlaysTheCommonOne) {
    Sounds& sounds = The::Sounds();
    AddClips(sounds.medicineSpawn, 1);
    SoundEffect empty;
    SoundEffect own;
    AddClips(own, 1);
    // The cast gives the list a single element type; a bare nullptr beside the pointers would not
    // compile.
    for (SoundEffect* effect : {static_cast<SoundEffect*>(nullptr), &empty, &own}) {
        sounds.SpawnMedicineSound(kZero, effect);
        Wait(0.1);
    }
    int common = 0, owned = 0;
    for (const AudioSource* source : manager.gameObject().GetComponentsInChildren<AudioSource>()) {
        if (!source->isPlaying()) continue;
        // Compares the clip objects, since both are named "0". The null and the empty effect fall
        // back to the common clip, hence 2 against 1.
        common += source->clip == sounds.medicineSpawn.clips[0];
        owned += source->clip == own.clips[0];
    }
    EXPECT_EQ(common, 2);
    EXPECT_EQ(owned, 1);
}

}  // namespace
}  // namespace velmora
