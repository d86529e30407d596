/*
 * Formats a number into a text element and gives a separate object a short scale punch. The two
 * are separate calls: SetText does not start the punch.
 */
#include "presentation/labels/LabelText.h"

#include "engine/Gameplay.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kPunchScale = 1.15f;
constexpr float kPunchSeconds = 0.05f;

}  // namespace

std::string FormatGeneral(float value) {
    return fmt::format("{:.7G}", value);
}

void LabelText::OnCreate() {
    // Taken once at creation, so a punch begun during another still grows from, and ends at, the
    // resting scale.
    if (m_TextObject) m_LocalScale = m_TextObject->localScale();
}

void LabelText::SetText(float value) {
    m_Level = value;
    m_Text->SetText(FormatGeneral(value));
}

void LabelText::AnimateTextObject() {
    if (!m_TextObject) return;
    tween::Scale(*m_TextObject, m_LocalScale * kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).OnComplete([this] {
        m_TextObject->SetLocalScale(m_LocalScale);
    });
}

}  // namespace velmora
