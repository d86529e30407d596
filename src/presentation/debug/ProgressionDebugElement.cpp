#include "presentation/debug/ProgressionDebugElement.h"

#include <fmt/format.h>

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
constexpr Color kCurrentColor = Color::Hex(0x4A90E2);
constexpr Color kPressedBeforeColor{0.745f, 0.745f, 0.745f, 1};

const char* TagName(ProgressionTags tag) {
    switch (tag) {
        case ProgressionTags::PurchareObject:
            return "PurchareObject";
        case ProgressionTags::AdditionalUnlockObjects:
            return "AdditionalUnlockObjects";
        case ProgressionTags::UnlockWithKeyObjects:
            return "UnlockWithKeyObjects";
        case ProgressionTags::Tutorial:
            return "Tutorial";
        case ProgressionTags::RewardBag:
            return "RewardBag";
        case ProgressionTags::MedicineIntriduce:
            return "MedicineIntriduce";
        case ProgressionTags::MedicineAddToList:
            return "MedicineAddToList";
    }
    return "";
}

void SetChildText(GameObject& row, std::string_view child, const std::string& text) {
    if (GameObject* found = row.FindChild(child)) {
        if (auto* label = found->GetComponent<ui::Text>()) label->SetText(text);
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
    isOpen = !isOpen;
    BuildRows();
    contentBlock->SetActive(isOpen);
}

void ProgressionDebugElement::BuildRows() {
    // Rebuilt at each opening, so that the rows never repeat and the current step is the one marked.
    for (const Ref<GameObject>& row : progressButtons) {
        if (row) Destroy(*row);
    }
    progressButtons.clear();
    lastPressedButton = nullptr;
    if (!progressionManager || !isOpen) return;
    lastid = progressionManager->GetCurrentProgressLabelId();
    for (const ProgressionLevels& level : progressionManager->m_ProgressionLevels) {
        bool first = true;
        for (const ProgressLabel& step : level.m_ProgressionLabel) {
            ui::Image& row = AddRow(step);
            if (first) row.color = kLevelStartColor;
            if (step.progressId == lastid) row.color = kCurrentColor;
            first = false;
        }
    }
}

ui::Image& ProgressionDebugElement::AddRow(const ProgressLabel& step) {
    Transform* holder = rowHolder ? rowHolder.get() : static_cast<Transform*>(contentBlock.get());
    GameObject& row = Instantiate("Progress", rowTemplate, holder);
    SetChildText(row, "ProgressId", fmt::format("ID {}", step.progressId));
    SetChildText(row, "ProgressTag", TagName(step.m_ProgressionTag));
    SetChildText(row, "ProgressCost", fmt::to_string(step.m_Cost));
    progressButtons.push_back(row);
    auto& image = *row.GetComponent<ui::Image>();
    const int id = step.progressId;
    row.GetComponent<ui::Button>()->onClick.Subscribe(*this, [this, id, &image] { JumpTo(id, image); });
    return image;
}

void ProgressionDebugElement::JumpTo(int id, ui::Image& row) {
    Store().DeleteAll();
    if (auto* game = FindObject<GameManager>()) game->m_HowMuchObjectUnlocked = 1;
    progressionManager->UnlockProgressById(id);
    row.color = kCurrentColor;
    if (lastPressedButton && lastPressedButton.get() != &row) lastPressedButton->color = kPressedBeforeColor;
    lastPressedButton = row;
    if (id < lastid) {
        if (SceneLoader* loader = SceneLoader::Instance()) {
            loader->LoadScene(Scenes::activeName());
        } else {
            Scenes::Load(Scenes::activeName());
        }
    }
    lastid = id;
}

}  // namespace velmora
