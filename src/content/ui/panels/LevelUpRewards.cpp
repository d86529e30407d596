/*
 * Holds four tables, one per floor, that pair each completed level with the two pictures and
 * captions to show for it. Three helpers build the rows: one for a level that opens more of the
 * same floor, and two for a floor's last level, which also set m_LastLevel. A row is tied to its
 * level by position alone, so inserting or swapping rows changes what the levels show.
 */
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/props/Props.h"
#include "content/ui/Icons.h"
#include "content/ui/panels/Panels.h"
#include "core/levelup/LevelUpDatabase.h"

namespace velmora::content {

namespace {

using enum MedicineType;

/// A row that shows two things the next level opens.
LevelUpDatabase::LevelUpData Opens(ui::Sprite first, const char* firstText, ui::Sprite second, const char* secondText) {
    // m_LastLevel is not named here and keeps its default, so a floor's closing row has to come
    // from one of the two helpers below.
    return {.m_RewardSprite = std::move(first),
            .m_TextRewardSprite = firstText,
            .m_RewardSprite1 = std::move(second),
            .m_TextRewardSprite1 = secondText};
}

/// The floor's last level opens the elevator to the floor above.
LevelUpDatabase::LevelUpData OpensFloor(const char* floor) {
    return {.m_RewardSprite = ui::Sprite::Emoji("🛗"),
            .m_TextRewardSprite = floor,
            .m_RewardSprite1 = icons::Star(),
            .m_TextRewardSprite1 = "Goals",
            .m_LastLevel = true};
}

/// The top floor's last level opens no floor: it shows what the finished hospital is for.
LevelUpDatabase::LevelUpData FinishesHospital() {
    return {.m_RewardSprite = ui::Sprite::Emoji("🏆"),
            .m_TextRewardSprite = "Hospital",
            .m_RewardSprite1 = icons::Star(),
            .m_TextRewardSprite1 = "Goals",
            .m_LastLevel = true};
}

}  // namespace

// Completing the first level reads index 0 and shows Beds with Syrup; the fifth, index 4, shows
// Floor 2 and closes the table.
const LevelUpDatabase& GroundFloorLevelUps() {
    // A static local is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const LevelUpDatabase table{{
        Opens(ui::Sprite::OfMesh(Cached(props::kTrolley.model, palette::kSky)), "Beds", ItemIcon(Syrup), "Syrup"),
        Opens(ui::Sprite::Emoji("🩺"), "Doctors", ItemIcon(Bandage), "Bandages"),
        Opens(ui::Sprite::Emoji("🚑"), "Emergency", ItemIcon(Andrenaline), "First aid"),
        Opens(ItemIcon(Syringe), "Syringes", ui::Sprite::Emoji("🧹"), "Cleaner"),
        OpensFloor("Floor 2"),
    }};
    return table;
}

const LevelUpDatabase& SecondFloorLevelUps() {
    static const LevelUpDatabase table{{
        Opens(ItemIcon(OperationToolBox), "Surgery", ItemIcon(OperationBandage), "Dressings"),
        Opens(ItemIcon(Dropper_1), "Drips", ui::Sprite::Emoji("🛏"), "Recovery"),
        Opens(ItemIcon(Scissors), "Plaster", ui::Sprite::Emoji("🏋"), "Gym"),
        Opens(ItemIcon(ArmPrinted), "Prostheses", ItemIcon(LegGoldPrinted), "Gold"),
        OpensFloor("Floor 3"),
    }};
    return table;
}

const LevelUpDatabase& ThirdFloorLevelUps() {
    static const LevelUpDatabase table{{
        Opens(ItemIcon(Vinyl), "Music", ItemIcon(VinylBlue), "Records"),
        Opens(ItemIcon(PaintSet), "Art", ItemIcon(PaintCanvas), "Canvases"),
        Opens(ui::Sprite::Emoji("🧠"), "Brain scan", ItemIcon(Prescription), "Prescriptions"),
        Opens(ItemIcon(SleepingPill), "Sleep", ItemIcon(CofeCup), "Coffee"),
        OpensFloor("Floor 4"),
    }};
    return table;
}

// Index 4 holds the hospital row here. A fifth floor would need OpensFloor in its place and
// FinishesHospital at the end of the new table.
const LevelUpDatabase& FourthFloorLevelUps() {
    static const LevelUpDatabase table{{
        Opens(ItemIcon(ToothBrush), "Dentist", ItemIcon(TeddyBear), "Toys"),
        Opens(ui::Sprite::Emoji("🩻"), "Ultrasound", ItemIcon(VitaminA), "Vitamins"),
        Opens(ItemIcon(BlanketChild), "Births", ItemIcon(MilkBottle), "Milk"),
        Opens(ItemIcon(EateryBurger), "Cafeteria", ItemIcon(JuiceCup), "Juice"),
        FinishesHospital(),
    }};
    return table;
}

}  // namespace velmora::content
