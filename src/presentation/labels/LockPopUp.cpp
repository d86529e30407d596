/*
 * Places the pop-up two units above a given point, writes the level into both of its texts and
 * pops it in with an elastic ease. Hiding plays the matching ease in 0.2 seconds instead of 0.5.
 */
#include "presentation/labels/LockPopUp.h"

#include "engine/Gameplay.h"
#include "engine/ui/Text.h"
#include "presentation/labels/LabelText.h"

namespace velmora {
namespace {

constexpr float kHeight = 2;
constexpr float kAmplitude = 1;
constexpr float kPeriod = 0.65f;
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void LockPopUp::ActivatePopUP(const Vec3& position, float level) {
    PopIn(transform(), {.seconds = kShowSeconds}).SetEase({Ease::OutElastic, kAmplitude, kPeriod});
    transform().SetPosition(position + kUp * kHeight);
    m_LevelText->SetText(FormatGeneral(level));
    // Level 5 reads "REACH LEVEL 5 TO UNLOCK", as whole numbers get no point.
    m_LabelText->SetText(fmt::format("REACH LEVEL {} TO UNLOCK", FormatGeneral(level)));
}

void LockPopUp::DisablePopUP() {
    PopOut(transform(), kHideSeconds).SetEase({Ease::InElastic, kAmplitude, kPeriod});
}

}  // namespace velmora
