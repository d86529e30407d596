#include "presentation/debug/ProgressionDebugElement.h"

#include <array>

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

constexpr Color kLevelStartColor{0.5f, 0.5f, 0.5f};
constexpr Color kCurrentColor = Color::Hex(0x4A9BF0);
constexpr Color kVisitedColor{0.745f, 0.745f, 0.745f};

const char* NameOf(ProgressionTags tag) {
    constexpr std::array kNames{"PurchareObject", "AdditionalUnlockObjects", "UnlockWithKeyObjects", "Tutorial",
                                "RewardBag",      "MedicineIntriduce",       "MedicineAddToList"};
    return kNames.at(static_cast<std::size_t>(tag));
}

void Write(const GameObject& row, std::string_view cell, std::string text) {
    if (const GameObject* child = row.FindChild(cell)) child->GetComponent<ui::Text>()->SetText(std::move(text));
}

}  // namespace

void ProgressionDebugElement::OnFirstFrame() {
    if (!progressionManager) progressionManager = FindObject<GameProgressionManager>();
    if (!progressionManager) Log::Warning("Progression Manager is not set. Debug buttons not added.");
    contentBlock->SetActive(isOpen);
}

void ProgressionDebugElement::OnButtonPressed() {
    if (!progressionManager) return;
    isOpen = !isOpen;
    if (isOpen) BuildRows();
    contentBlock->SetActive(isOpen);
}

void ProgressionDebugElement::BuildRows() {
    for (GameObject* row : progressButtons) Destroy(*row);
    progressButtons.clear();

    lastid = progressionManager->GetCurrentProgressLabelId();
    for (const ProgressionLevels& level : progressionManager->m_ProgressionLevels) {
        for (const ProgressLabel& step : level.m_ProgressionLabel) {
            ui::Image& row = AddRow(step);
            if (&step == &level.m_ProgressionLabel.front()) row.color = kLevelStartColor;
            if (step.progressId != lastid) continue;
            row.color = kCurrentColor;
            lastPressedButton = row;
        }
    }
}

ui::Image& ProgressionDebugElement::AddRow(const ProgressLabel& step) {
    const int id = step.progressId;
    GameObject& row = Instantiate(fmt::format("Step{}", id), rowTemplate, rowHolder ? &*rowHolder : &*contentBlock);
    progressButtons.emplace_back(row);
    Write(row, "ProgressId", fmt::format("ID {}", id));
    Write(row, "ProgressTag", NameOf(step.m_ProgressionTag));
    Write(row, "ProgressCost", std::to_string(step.m_Cost));

    ui::Image& face = *row.GetComponentInChildren<ui::Image>();
    row.GetComponent<ui::Button>()->onClick.Subscribe(*this, [this, id, &face] { JumpTo(id, face); });
    return face;
}

void ProgressionDebugElement::JumpTo(int id, ui::Image& row) {
    Store().DeleteAll();
    GameManager::Instance()->m_HowMuchObjectUnlocked = 1;
    progressionManager->UnlockProgressById(id);
    GameManager::Instance()->Save();

    if (lastPressedButton) lastPressedButton->color = kVisitedColor;
    row.color = kCurrentColor;
    lastPressedButton = row;

    // What has been built cannot be taken back, so going back means starting the floor afresh.
    if (std::exchange(lastid, id) <= id) return;
    if (auto* loader = FindObject<SceneLoader>()) {
        loader->LoadScene(Scenes::activeName());
    } else {
        Scenes::Load(Scenes::activeName());
    }
}

}  // namespace velmora
