#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

namespace velmora {

/// A cupboard whose doors swing open when a hook asks.
class Cabinet : public Component {
public:
    Required<Animator> m_Animator;

    void OpenCabinet() { m_Animator->SetTrigger("Open"); }
};

}  // namespace velmora
