#include "liveops/event/EmergencyCallPanel.h"

#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/event/EmergencyCallVisuals.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

constexpr float kPopUpSeconds = 0.5f;
constexpr Easing kPopUpEase{Ease::OutElastic, 1, 0.65f};
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void EmergencyCallPanel::OnFirstFrame() {
    m_EmergencyCallEventManager->m_CloseUpdatePanel.Set(*this, [this] { DiActivatePanel(); });
}

bool EmergencyCallPanel::shown() const {
    return m_Body->activeSelf();
}

void EmergencyCallPanel::ActivatePanel() {
    m_Body->SetActive(true);
    m_Background->gameObject().SetActive(true);
    if (PlayerController* player = FindObject<PlayerController>()) player->DisableMovement();
    Transform& body = *m_Body;
    tween::Kill(body);
    m_EmergencyCallVisuals->SetupVisuals();
    body.SetLocalScale(0);
    tween::Scale(body, 1, kPopUpSeconds).SetEase(kPopUpEase);
    tween::Kill(*m_Background);
    m_Background->alpha = 0;
    tween::Fade(*m_Background, 1, kFadeSeconds);
}

void EmergencyCallPanel::DiActivatePanel() {
    if (!shown()) return;
    m_Body->SetActive(false);
    m_Background->gameObject().SetActive(false);
    if (PlayerController* player = FindObject<PlayerController>()) player->EnableMovement();
}

}  // namespace velmora
