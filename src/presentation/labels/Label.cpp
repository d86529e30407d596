/*
 * Runs a label through two separate states: reserved by an owner, and popped in for the player.
 * Popping out leaves the reservation alone.
 */
#include "presentation/labels/Label.h"

#include "engine/Gameplay.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void Label::LabelActivation(const Transform& target) {
    if (m_Activated) return;
    m_Activated = true;
    // The move comes before the pop and the sound, so both happen at the target.
    transform().SetPosition(target.position());
    PopIn(transform());
    The::Sounds().labelShow.Play3D(transform().position());
}

void Label::DisableLabel() {
    if (!m_Activated) return;
    m_Activated = false;
    PopOut(transform());
    The::Sounds().labelHide.Play3D(transform().position());
}

void Label::IsUsing() {
    m_IsUsing = true;
    // The object is on from here, but shown() stays as it was until LabelActivation.
    gameObject().SetActive(true);
}

void Label::NotUsing() {
    m_IsUsing = false;
    gameObject().SetActive(false);
}

void Label::OnDisable() {
    tween::Kill(transform(), true);
}

}  // namespace velmora
