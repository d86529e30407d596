#pragma once

#include "presentation/audio/SoundEffect.h"

namespace velmora {

/// The game's named sounds, and the switches and filters of its mixer.
///
///     The::Sounds().useKey.Play();    The::Sounds().trash.Play3D(position);
class Sounds : public Object {
public:
    // The mixer's groups. One switch serves the world's sounds and the HUD's.
    static inline const MixerGroup kMusicGroup{"MusicVol", "MusicFilter"};
    static inline const MixerGroup kWorldGroup{"SoundsVol", "SoundsFilter"};
    static inline const MixerGroup kHudGroup{"SoundsVol", "UiFilter"};

    SoundEffect doorOpen, doorClose, doorLabOpen, doorLabClose;
    SoundEffect labelShow, labelHide;
    SoundEffect healPatient, unlockItem;
    SoundEffect moneySpawn, moneyCount, moneySpend;
    SoundEffect playerTakeMedicineFromStack, spendMedicine, medicineSpawn, trash;
    SoundEffect fillSfx, customerServiceTimerStart, customerServiceTimerStop;
    SoundEffect takeMedicalStretcher, useKey, boxShake, click, sweep;
    SoundEffect starCount, starLevelUp;

    void SoundStateRefresh(bool on);
    void MusicStateRefresh(bool on);
    /// Applies both of the player's saved switches.
    void RefreshSoundSettings();

    /// Plays a machine's own sound, or medicineSpawn when it has none.
    void SpawnMedicineSound(const Vec3& position, SoundEffect* effect);
    /// The tick of a filling bar, at the given pitch.
    void TimerSfx(float fillMultiplier);

    // Low-pass presets, for scene hooks.
    void EnterOffice();
    void ExitOffice();
    void EnterShower();
    void ExitShower();
    void UiOpen();
    void UiClose();
};

namespace The {

/// This run's sound table. Its slots are empty, and silent, until content fills them.
velmora::Sounds& Sounds();

}  // namespace The

}  // namespace velmora
