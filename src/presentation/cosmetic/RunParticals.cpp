/*
 * Plays a foot's dust only while the mover is not at rest.
 */
#include "presentation/cosmetic/RunParticals.h"

#include "engine/graphics/ParticleSystem.h"
#include "production/player/Mover.h"

namespace velmora {

void RunParticals::Puff(ParticleSystem& foot) const {
    if (!mover->IsAtRest()) foot.Play();
}

}  // namespace velmora
