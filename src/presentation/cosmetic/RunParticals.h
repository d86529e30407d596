#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Mover;
class ParticleSystem;

/// Puffs of dust under a running character's feet, played by the walk clip's events.
class RunParticals : public Component {
public:
    Required<ParticleSystem> m_LeftFoot;
    Required<ParticleSystem> m_RightFoot;
    Required<Mover> mover;

    void ActivateLeftFoot() { Puff(*m_LeftFoot); }
    void ActivateRightFoot() { Puff(*m_RightFoot); }

private:
    void Puff(ParticleSystem& foot) const;
};

}  // namespace velmora
