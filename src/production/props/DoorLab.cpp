/*
 * Counts entries against exits, so with two inside the first exit leaves 1 and the door stays
 * open.
 */
#include "production/props/DoorLab.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "presentation/audio/Sounds.h"

namespace velmora {
namespace {

constexpr std::string_view kOpen = "LabDoor";

}  // namespace

void DoorLab::EnterLab() {
    ++index;
    m_Animator->SetBool(kOpen, true);
    The::Sounds().doorLabOpen.Play3D(transform().position());
}

void DoorLab::ExitLab() {
    // Held at zero: a count of -1 would let the door close on someone still inside later.
    index = std::max(index - 1, 0);
    if (index > 0) return;
    m_Animator->SetBool(kOpen, false);
    The::Sounds().doorLabClose.Play3D(transform().position());
}

}  // namespace velmora
