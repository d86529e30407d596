/*
 * Writes the game's sound effects as short scores and attaches the rules for playing them. Define
 * makes an effect with a single clip, DefineScale one with a clip per scale step, and both finish
 * with SetRules. FillSoundTable fills the table it is given, group by group, while PropSounds
 * defines its own effects on construction. Settings that depart from the common rules are made
 * after the definition.
 */
#include "content/audio/SoundBank.h"

#include "content/audio/Score.h"
#include "engine/core/Engine.h"

namespace velmora::content {
namespace {

using namespace timbre;

/// The listener is on the camera's rig, at the middle of the view: what happens off screen fades away.
constexpr SoundSettings3D kInView{.minDistance = 3, .maxDistance = 11};
/// Two starts of one sound any closer than this would only sound louder.
constexpr float kLeastGap = 0.05f;
constexpr int kMostAtOnce = 4;

// Overwrites these fields whatever they held, so an effect's own minDelay or maxConcurrentSounds
// has to be set after this has run.
void SetRules(SoundEffect& effect, float volume, const MixerGroup& group) {
    effect.volume = volume;
    effect.mixerAttach = group;
    effect.soundSettings3D = kInView;
    effect.minDelay = kLeastGap;
    effect.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay;
    effect.maxConcurrentSounds = kMostAtOnce;
}

void Define(SoundEffect& effect, const char* name, float volume, const Score& score,
            const MixerGroup& group = Sounds::kWorldGroup) {
    effect.clips = {score.Clip(name)};
    SetRules(effect, volume, group);
}

/// One clip for each of `count` scale steps from `firstStep` up.
void DefineScale(SoundEffect& effect, const char* name, float volume, int firstStep, int count,
                 Score (*write)(int step), SoundEffect::Mode mode, const MixerGroup& group = Sounds::kWorldGroup) {
    // Cleared first, so that filling the same effect again does not pile up clips. A first step of
    // 8 and a count of 4 give steps 8 to 11.
    effect.clips.clear();
    for (int step = firstStep; step < firstStep + count; ++step) effect.clips.push_back(write(step).Clip(name));
    effect.mode = mode;
    SetRules(effect, volume, group);
}

// DefineScale stores its clips from low to high, so playing them in sequence climbs the scale.
constexpr auto kClimbing = SoundEffect::Mode::SequentialAutoReset;
constexpr auto kWandering = SoundEffect::Mode::RandomNonLast;

// The second note comes 40 ms later and two steps higher, while the first still rings.
Score Coin(int step) {
    return Score().Note(0, Step(step), 0.07f, kBell, 0.6f).Note(0.04f, Step(step + 2), 0.15f, kBell);
}

Score Tick(int step) {
    return Score().Note(0, Step(step), 0.13f, kMarimba);
}

// Slides up from four steps below; the note enters at 35 ms, before the slide ends at 50 ms, so
// there is no gap.
Score Pop(int step) {
    return Score().Glide(0, Step(step - 4), Step(step), 0.05f, kBubble).Note(0.035f, Step(step), 0.14f, kMarimba, 0.7f);
}

// The reverse of Pop: it slides down onto the step from three above.
Score Drop(int step) {
    return Score().Glide(0, Step(step + 3), Step(step), 0.06f, kBubble).Note(0.04f, Step(step), 0.16f, kMarimba, 0.8f);
}

Score Chime(int step) {
    return Score().Note(0, Step(step), 0.2f, kBell);
}

// Opening doors sweep their noise upwards and closing ones downwards, with the knock near the end
// as the door shuts.
void AddDoors(Sounds& table) {
    Define(table.doorOpen, "DoorOpen", 0.2f, Score().Note(0, Step(-1), 0.08f, kKnock).Whoosh(0.02f, 350, 800, 0.28f));
    Define(table.doorClose, "DoorClose", 0.2f, Score().Whoosh(0, 700, 300, 0.2f).Note(0.16f, Step(-3), 0.12f, kKnock));
    Define(table.doorLabOpen, "LabDoorOpen", 0.16f,
           Score().Whoosh(0, 900, 2400, 0.4f).Note(0, Step(8), 0.15f, kBell, 0.3f));
    Define(table.doorLabClose, "LabDoorClose", 0.16f,
           Score().Whoosh(0, 2400, 900, 0.35f).Note(0.3f, Step(0), 0.1f, kKnock, 0.5f));
}

void AddMoney(Sounds& table) {
    DefineScale(table.moneyCount, "MoneyCount", 0.2f, 8, 4, Coin, kWandering, Sounds::kHudGroup);
    DefineScale(table.moneySpawn, "MoneySpawn", 0.25f, 7, 3, Pop, kWandering, Sounds::kHudGroup);
    // Takes the default world group, unlike the other money sounds, which go to the HUD group.
    DefineScale(table.moneySpend, "MoneySpend", 0.22f, 3, 5, Tick, kWandering);
    DefineScale(table.starCount, "StarCount", 0.26f, 8, 5, Chime, kClimbing, Sounds::kHudGroup);
    table.moneyCount.minDelay = table.moneySpend.minDelay = 0.08f;
    table.starCount.minDelay = 0.015f;  // Five stars land within a tenth of a second, and make one arpeggio.
    // One above the common limit: the chimes last 0.2 s, so all five stars still ring together.
    table.starCount.maxConcurrentSounds = 5;
    // The second run starts its four bells only 15 ms apart, so they sound nearly as one chord
    // over the end of the marimba run.
    Define(table.starLevelUp, "LevelUp", 0.55f,
           Score().Run(0, {3, 5, 7, 8}, 0.1f, 0.4f, kMarimba).Run(0.45f, {5, 7, 8, 10}, 0.015f, 1.3f, kBell, 0.7f),
           Sounds::kHudGroup);
}

void AddCarrying(Sounds& table) {
    DefineScale(table.playerTakeMedicineFromStack, "Take", 0.4f, 5, 6, Pop, kClimbing);
    DefineScale(table.spendMedicine, "Give", 0.36f, 3, 3, Drop, kWandering);
    DefineScale(table.medicineSpawn, "Product", 0.28f, 6, 5, Pop, kClimbing);
    Define(table.trash, "Trash", 0.35f, Score().Whoosh(0, 1800, 500, 0.18f).Note(0.15f, Step(-4), 0.18f, kKnock));
    Define(table.takeMedicalStretcher, "TakeStretcher", 0.36f, Score().Run(0, {0, 3, 5}, 0.06f, 0.14f, kKnock));
}

void AddCare(Sounds& table) {
    Define(table.healPatient, "Heal", 0.45f, Score().Run(0, {5, 7, 8, 10}, 0.075f, 0.6f, kBell));
    // Start and stop use the same two steps in opposite order, rising for one and falling for the
    // other.
    Define(table.customerServiceTimerStart, "ServiceStart", 0.28f, Score().Run(0, {5, 8}, 0.08f, 0.25f, kMarimba));
    Define(table.customerServiceTimerStop, "ServiceStop", 0.22f, Score().Run(0, {8, 5}, 0.08f, 0.25f, kMarimba));
    Define(table.fillSfx, "Fill", 0.16f, Tick(5));
}

void AddBuilding(Sounds& table) {
    // The slide ends on Step(5), the same step that begins the run.
    Define(table.unlockItem, "Unlock", 0.48f,
           Score().Glide(0, Step(-2), Step(5), 0.12f, kBubble).Run(0.1f, {5, 8, 10}, 0.06f, 0.45f, kMarimba));
    table.unlockItem.minDelay = 0.2f;
    Define(table.useKey, "Key", 0.42f,
           Score().Run(0, {4, 2}, 0.07f, 0.06f, kKnock).Run(0.18f, {8, 10, 12}, 0.07f, 0.55f, kBell, 0.7f));
    // Ten knocks 95 ms apart end at about 0.96 s, so the noise beneath them spans the whole shake.
    Define(table.boxShake, "BoxShake", 0.3f,
           Score().Run(0, {-3, -1, -2, 0, -1, 1, 0, 2, 1, 3}, 0.095f, 0.1f, kKnock).Whoosh(0, 400, 900, 0.95f, 0.4f));
    // Three strokes, up, down and up, with 50 ms of silence between them.
    Define(table.sweep, "Sweep", 0.22f,
           Score().Whoosh(0, 1400, 2600, 0.28f).Whoosh(0.33f, 2400, 1300, 0.28f).Whoosh(0.66f, 1400, 2600, 0.28f));
    // Both last nearly a second, and overlapping copies would blur their rhythm.
    table.boxShake.maxConcurrentSounds = table.sweep.maxConcurrentSounds = 1;
}

void AddInterface(Sounds& table) {
    // Showing rises by five steps and hiding falls by five, which is an octave either way.
    Define(table.labelShow, "LabelShow", 0.13f, Score().Glide(0, Step(3), Step(8), 0.09f, kBubble));
    Define(table.labelHide, "LabelHide", 0.09f, Score().Glide(0, Step(7), Step(2), 0.09f, kBubble));
    Define(table.click, "Click", 0.3f, Score().Note(0, Step(8), 0.07f, kKnock), Sounds::kHudGroup);
}

}  // namespace

// These effects are kept apart from the Sounds table and all use the default world group.
PropSounds::PropSounds() {
    DefineScale(clink, "Clink", 0.22f, 9, 4, Chime, kClimbing);
    DefineScale(plop, "Plop", 0.3f, 2, 4, Drop, kClimbing);
    Define(puff, "Puff", 0.26f, Score().Whoosh(0, 500, 1400, 0.14f).Note(0.07f, Step(3), 0.14f, kMarimba, 0.6f));
    Define(whirr, "Whirr", 0.12f, Score().Run(0, {-2, 0, -2, 1, -2, 0, -2, 2}, 0.12f, 0.14f, kBubble));
    // The zero interval sounds both steps at once, for a short blast and then a longer one.
    Define(horn, "Horn", 0.26f, Score().Run(0, {2, 3}, 0, 0.11f, kHorn).Run(0.16f, {2, 3}, 0, 0.24f, kHorn));
    // Notes of 0.42 s every 0.36 s overlap slightly, so the two tones alternate without a break.
    Define(siren, "Siren", 0.14f, Score().Run(0, {8, 6, 8, 6}, 0.36f, 0.42f, kHorn));
}

PropSounds& SoundBank() {
    return PerRun<PropSounds>();
}

// The order of these calls does not matter, as no two of them set the same effect.
void FillSoundTable(Sounds& table) {
    AddDoors(table);
    AddMoney(table);
    AddCarrying(table);
    AddCare(table);
    AddBuilding(table);
    AddInterface(table);
}

}  // namespace velmora::content
