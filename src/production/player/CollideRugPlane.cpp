/*
 * Passes trigger contacts on to floor pads: entering activates the pad, leaving deactivates it,
 * and colliders that Tagged does not match are ignored.
 */
#include "production/player/CollideRugPlane.h"

#include "presentation/widgets/RugPlane.h"
#include "production/player/Triggers.h"

namespace velmora {

void CollideRugPlane::OnTriggerEnter(Collider& other) {
    if (auto* pad = Tagged<RugPlane>(other, tags::kRug)) pad->ActivateRugPlane();
}

void CollideRugPlane::OnTriggerExit(Collider& other) {
    if (auto* pad = Tagged<RugPlane>(other, tags::kRug)) pad->DiActivateRugPlane();
}

}  // namespace velmora
