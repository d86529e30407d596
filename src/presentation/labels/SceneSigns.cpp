/*
 * Two single actions on the component's own object: popping in and switching off.
 */
#include "presentation/labels/SceneSigns.h"

#include "engine/Gameplay.h"

namespace velmora {

void CommingSoonLabel::ActivateLabel() {
    PopIn(transform());
}

void DisableMoneyText::DisableObject() {
    gameObject().SetActive(false);
}

}  // namespace velmora
