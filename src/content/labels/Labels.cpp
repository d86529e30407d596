/*
 * Fills the floor's LabelManager with a template for the label kinds it covers. A template is a
 * function that builds a label on the root it is given, so AddLabels only stores functions and no
 * widgets are made until one runs. Price labels are chosen by the name of their kind, status
 * labels come from a table, and three kinds have a layout of their own. SetLabelTemplate later
 * swaps single entries, so AddLabels must come first.
 */
#include "content/labels/Labels.h"

#include <stdexcept>

#include "content/items/Items.h"
#include "content/kit/Palette.h"
#include "content/labels/LabelLayouts.h"
#include "content/ui/Icons.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "presentation/labels/LabelManager.h"
#include "production/pickup/WareHouseNeedMedicineLabels.h"

namespace velmora::content {
namespace {

using enum LabelEnum;

// Need and UrgentNeed share one layout and differ only in the red mark.
enum class Layout { Timer, Need, UrgentNeed };

struct StatusLabel {
    LabelEnum kind;
    Layout layout;
    const char* emoji;
};

// Templates keep references to these entries, which is sound because the table lives as long as
// the program.
constexpr StatusLabel kStatusLabels[] = {
    {Reception_Bar_Label, Layout::Timer, "📋"},
    {Medicine_PickUp_Label, Layout::Timer, "💊"},
    {CleaningBedLabel, Layout::Timer, "🧹"},
    {MachineWorkingLabel, Layout::Timer, "⚙"},
    {BoxUnboxingLabel, Layout::Timer, "📦"},
    {RewardBagLabel, Layout::Timer, "💰"},
    {DiagnozeRoomLabel, Layout::Timer, "🩺"},
    {XrayDiagnozeLabel, Layout::Timer, "🦴"},
    {OperationDiagnozeLabel, Layout::Timer, "😷"},
    {RebilitiationSportLabel, Layout::Timer, "💪"},
    {ProthesesArmDiagnozeLabel, Layout::Timer, "🦾"},
    {ProthesesLegDiagnozeLabel, Layout::Timer, "🦿"},
    {TherapyDiagnozeLabel, Layout::Timer, "💬"},
    {BrainScanDiagnozeLabel, Layout::Timer, "🧠"},

    {PacientRoom, Layout::Need, "💊"},
    {PatientMoveInTheBedLabel, Layout::Timer, "🛌"},
    {PatientWaitingAtChairLabel, Layout::Need, "⏳"},

    {ElectricshockLabel, Layout::UrgentNeed, "⚡"},
    {AndrenalinLabel, Layout::UrgentNeed, "💉"},
    {SpecBandage, Layout::UrgentNeed, "🩹"},
    {SpecSyrup, Layout::UrgentNeed, "🧪"},
    {EmptyPatientBadLabel, Layout::UrgentNeed, "🛏"},
    {NeedBedLabel, Layout::UrgentNeed, "🛏"},
    {NeedToiletPaperLabel, Layout::UrgentNeed, "🧻"},
    {NurseOutOfMedicineLabel, Layout::UrgentNeed, "💊"},
    {WareHouseWorkerNeedMedicineLabel, Layout::UrgentNeed, "💊"},
};

// Goes by the enumerator's name, so renaming a kind to or from an "Unlock" start changes its
// template. ExpandLabel lacks that start and is named outright.
bool IsPriceLabel(LabelEnum kind) {
    return NameOf(kind).starts_with("Unlock") || kind == ExpandLabel;
}

/// Each pad puts its own picture on the label it takes; the plus is for one that has none.
Prefab PriceTemplate(LabelEnum kind) {
    // The kind is captured by value, because the parameter is gone by the time the template runs.
    return [kind](GameObject& root) {
        BuildPriceLabel(root, {ui::Shape::Plus, palette::kCash},
                        kind == UnlockNurseGemLabel ? icons::Gem() : icons::Cash());
    };
}

/// The bubbles in which a worker asks for a medicine: their picture is the medicine's.
bool IsWorkerNeed(LabelEnum kind) {
    return kind == NurseOutOfMedicineLabel || kind == WareHouseWorkerNeedMedicineLabel;
}

// Gives the component the bubble's picture and an icon for each medicine, so that the one picture
// can show whichever is wanted.
void AddMedicineIcons(GameObject& root, ui::Image& picture) {
    auto& icons = root.AddComponent<WareHouseNeedMedicineLabels>();
    icons.m_SpriteIcon = picture;
    // Relies on the medicine values running from 0 without gaps up to the count.
    for (std::size_t value = 0; value < kMedicineTypeCount; ++value) {
        const auto kind = static_cast<MedicineType>(value);
        icons.m_Labels.emplace(kind, ItemIcon(kind));
    }
}

Prefab StatusTemplate(const StatusLabel& label) {
    // Captures a reference, so the label passed in must outlive the template; a temporary or a
    // loop's copy would leave it dangling.
    return [&label](GameObject& root) {
        const ui::Sprite icon = ui::Sprite::Emoji(label.emoji);
        if (label.layout == Layout::Timer) {
            BuildTimerLabel(root, icon);
        } else {
            ui::Image& picture = BuildNeedLabel(root, icon, label.layout == Layout::UrgentNeed);
            // Only the two worker bubbles get the medicine icons; other needs keep the emoji from
            // the table.
            if (IsWorkerNeed(label.kind)) AddMedicineIcons(root, picture);
        }
    };
}

// Takes the last manager found when there are several, and throws when there is none, so a wrong
// build order shows at once.
LabelManager& FloorLabels() {
    const std::vector<LabelManager*> found = FindAllObjects<LabelManager>();
    if (found.empty()) throw std::logic_error("The labels must be built before the fixtures that use them");
    return *found.back();
}

}  // namespace

void AddLabels(GameObject& parent) {
    GameObject& object = parent.AddChild("Labels");
    // A reference into the component, so the assignments below fill the manager's own map.
    auto& templates = object.AddComponent<LabelManager>().m_PrefebLabels;

    for (std::size_t value = 0; value < kLabelKindCount; ++value) {
        const auto kind = static_cast<LabelEnum>(value);
        // Kinds that match neither this test nor an assignment below get no template here.
        if (IsPriceLabel(kind)) templates[kind] = PriceTemplate(kind);
    }
    // By reference, so that StatusTemplate captures the table's entry and not a local copy.
    // Assigning also replaces a price template of the same kind.
    for (const StatusLabel& label : kStatusLabels) templates[label.kind] = StatusTemplate(label);
    templates[WareHouseMedicineCountLabel] = BuildCountLabel;
    templates[AreaLockLabel] = BuildAreaLockLabel;
    templates[ShowNeededLevelLabel] = BuildLockPopUp;
}

// Overwrites the entry if there is one and adds it otherwise; labels already built are not touched
// by this call.
void SetLabelTemplate(LabelEnum kind, Prefab prefab) {
    FloorLabels().m_PrefebLabels[kind] = std::move(prefab);
}

}  // namespace velmora::content
