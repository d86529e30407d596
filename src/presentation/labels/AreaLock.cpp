/*
 * Puts a level sign over a closed area and takes it away when the area opens. The label is
 * borrowed from the LabelManager on the first showing and kept, so later showings only place it
 * and switch it on.
 */
#include "presentation/labels/AreaLock.h"

#include "engine/Gameplay.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/labels/LabelText.h"

namespace velmora {
namespace {

constexpr float kLabelHeight = 0.1f;
constexpr PopOptions kAppear{.from = 0.1f, .seconds = 0.4f};

}  // namespace

void AreaLock::ActivateLock(float level) {
    // Set even when no label can be had; a later call then tries again to get one.
    m_IsLockActivated = true;
    if (!m_Label) {
        m_Label = LabelManager::Instance()->ReturnLabel(m_LabenEnum);
        if (!m_Label) return;
        m_level = level;
        if (auto* text = m_Label->GetComponent<LabelText>()) text->SetText(m_level);
        PopIn(m_Label->transform(), kAppear);
    }
    m_Label->transform().SetPosition(transform().position() + kUp * kLabelHeight);
    m_Label->gameObject().SetActive(true);
}

void AreaLock::UnlockLock() {
    // Opening comes first, so that CaptureState sees the area as unlocked when the state is saved.
    // Restoring calls Open alone and so saves nothing.
    Open();
    Save();
}

void AreaLock::RestoreState(const SaveState& state) {
    // The progression opens only the current level's areas again, so an area opened earlier opens itself.
    if (state.GetBool("IsUnlocked", false)) Open();
}

void AreaLock::Open() {
    m_IsUnlocked = true;
    m_DisableLevelNeedShow.Raise();
    if (m_Label) m_Label->gameObject().SetActive(false);
}

}  // namespace velmora
