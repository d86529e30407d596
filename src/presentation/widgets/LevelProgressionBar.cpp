/*
 * Shows each star update at once, except at a level-up, where the bar first stands against the old
 * goal while the star shrinks, changes its number and grows back. The reading is stored before
 * either path is taken, so the flip ends on the newest values.
 */
#include "presentation/widgets/LevelProgressionBar.h"

#include "core/progression/GameProgressionManager.h"
#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Sounds.h"

namespace velmora {
namespace {

constexpr float kFullBarSeconds = 1;
constexpr float kRegrowSeconds = 0.5f;

}  // namespace

void LevelProgressionBar::OnEnable() {
    Listen(GameProgressionManager::m_UpdateStarProgressionBar, &LevelProgressionBar::UpdateProgressionBar);
}

void LevelProgressionBar::UpdateProgressionBar(int level, int sum, int sumMax, const std::string& text, bool levelUp) {
    latest_ = {level, sum, sumMax, text};
    if (levelUp) {
        The::Sounds().starLevelUp.Play();
        // MaxSum still holds the goal of the last ordinary update, since this branch returns
        // before it is replaced.
        ShowStars(fmt::format("{}/{}", sum, MaxSum), sum, MaxSum);
        StartRoutine(FlipStar());
        return;
    }
    MaxSum = sumMax;
    m_LevelText->SetText(std::to_string(level));
    ShowStars(text, sum, sumMax);
    The::Sounds().starCount.Play();
}

Routine LevelProgressionBar::FlipStar() {
    co_await RealSeconds(kFullBarSeconds);
    // A tween still running on the star would compete with the shrinking for its scale.
    tween::Kill(*m_StarObject);
    co_await tween::Scale(*m_StarObject, 0, kPopSeconds).SetEase(Ease::InBack);
    m_LevelText->SetText(std::to_string(latest_.level));
    co_await PopIn(*m_StarObject, {.seconds = kRegrowSeconds});
    ShowStars(latest_.text, latest_.sum, latest_.sumMax);
}

void LevelProgressionBar::ShowStars(const std::string& text, int sum, int goal) {
    m_StarCountText->SetText(text);
    // A goal of 0 gives an empty bar instead of a division by zero, and 12 of 10 stays at full.
    m_Slider->fillAmount = goal > 0 ? Clamp01(static_cast<float>(sum) / static_cast<float>(goal)) : 0;
}

}  // namespace velmora
