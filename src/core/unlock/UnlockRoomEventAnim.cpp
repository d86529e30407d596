/*
 * Completes the room's opening at the animation's event and plays the key sound, even without a
 * room.
 */
#include "core/unlock/UnlockRoomEventAnim.h"

#include "core/unlock/UnlockRoom.h"
#include "presentation/audio/Sounds.h"

namespace velmora {

void UnlockRoomEventAnim::ActivateUnlock() {
    if (m_UnlockRoom) m_UnlockRoom->ActivateAnimation();
    The::Sounds().useKey.Play();
}

}  // namespace velmora
