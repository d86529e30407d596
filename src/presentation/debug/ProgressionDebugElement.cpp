/*
 * Lists the progression steps as pressable rows and jumps to the pressed one. OnButtonPressed
 * rebuilds the rows from the progression manager, AddRow fills each from its step and binds its
 * click, and JumpTo wipes the store, unlocks the step and reloads the scene when going backwards.
 * The field lastid links them: BuildRows sets it to the current step, and JumpTo compares against
 * it and then moves it on.
 */
#include "presentation/debug/ProgressionDebugElement.h"

#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "core/loading/SceneLoader.h"
#include "core/progression/GameProgressionManager.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr Color kLevelStartColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCurrentColor = Color::Hex(0x3D7BE0);
constexpr Color kLeftColor{0.745f, 0.745f, 0.745f, 1};

std::string_view NameOf(ProgressionTags tag) {
    // The order must follow the values of ProgressionTags, since the tag is the index; at() throws
    // for a tag beyond the seven names.
    static constexpr std::array<std::string_view, 7> kNames{
        "PurchareObject", "AdditionalUnlockObjects", "UnlockWithKeyObjects", "Tutorial",
        "RewardBag",      "MedicineIntriduce",       "MedicineAddToList"};
    return kNames.at(static_cast<std::size_t>(tag));
}

void Write(const GameObject& row, std::string_view child, std::string text) {
    if (const GameObject* found = row.FindChild(child)) {
        if (auto* label = found->GetComponent<ui::Text>()) label->SetText(std::move(text));
    }
}

}  // namespace

void ProgressionDebugElement::OnFirstFrame() {
    if (!progressionManager) progressionManager = FindObject<GameProgressionManager>();
    if (!progressionManager) {
        Log::Warning("Progression Manager is not set. Debug buttons not added.");
        return;
    }
    contentBlock->SetActive(false);
}

void ProgressionDebugElement::OnButtonPressed() {
    if (!progressionManager) return;
    isOpen = !isOpen;
    // Built afresh at each press, so that the list shows the floor as it is now, once.
    BuildRows();
    contentBlock->SetActive(isOpen);
}

void ProgressionDebugElement::BuildRows() {
    for (const Ref<GameObject>& row : progressButtons) {
        if (row) Destroy(*row);
    }
    progressButtons.clear();
    // The pressed row is among those just destroyed.
    lastPressedButton = nullptr;

    lastid = progressionManager->GetCurrentProgressLabelId();
    for (const ProgressionLevels& level : progressionManager->m_ProgressionLevels) {
        bool first = true;
        for (const ProgressLabel& step : level.m_ProgressionLabel) {
            ui::Image& row = AddRow(step);
            if (first) row.color = kLevelStartColor;
            // Tested after the level colour so that the current step stands out even when it opens
            // a level.
            if (step.progressId == lastid) row.color = kCurrentColor;
            first = false;
        }
    }
}

ui::Image& ProgressionDebugElement::AddRow(const ProgressLabel& step) {
    GameObject& row = Instantiate("ProgressRow", rowTemplate, rowHolder ? rowHolder.get() : contentBlock.get());
    Write(row, "ProgressId", fmt::format("ID {}", step.progressId));
    Write(row, "ProgressTag", std::string(NameOf(step.m_ProgressionTag)));
    Write(row, "ProgressCost", std::to_string(step.m_Cost));
    progressButtons.emplace_back(row);

    ui::Image& image = *row.GetComponent<ui::Image>();
    // Copied into the handler, so a later click does not depend on the step still being at the
    // same address.
    const int id = step.progressId;
    if (auto* button = row.GetComponent<ui::Button>()) {
        button->onClick.Subscribe(row, [this, id, &image] { JumpTo(id, image); });
    }
    return image;
}

void ProgressionDebugElement::JumpTo(int id, ui::Image& row) {
    // Clears the whole store, and does so before the unlock, so that whatever the unlock saves
    // survives.
    Store().DeleteAll();
    GameManager::Instance()->m_HowMuchObjectUnlocked = 1;
    progressionManager->UnlockProgressById(id);
    row.color = kCurrentColor;
    if (lastPressedButton && lastPressedButton.get() != &row) lastPressedButton->color = kLeftColor;
    lastPressedButton = row;

    // Going back means undoing what has been bought, which only a fresh floor does.
    if (id < lastid) {
        if (SceneLoader* loader = SceneLoader::Instance()) {
            loader->LoadScene(Scenes::activeName());
        } else {
            Scenes::Load(Scenes::activeName());
        }
    }
    // From step 12, pressing 15 reloads nothing and makes 15 the mark, so a press on 13 then
    // counts as going back.
    lastid = id;
}

}  // namespace velmora
