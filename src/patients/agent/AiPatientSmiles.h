#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace velmora {

/// The bubble in which a patient shows its thanks.
class AiPatientSmiles : public Component {
public:
    Required<ui::Image> m_SmileObject;
    std::vector<ui::Sprite> m_Sprites;
    Required<Animator> m_SmileAnimator;

    void ActivateSmile() {
        m_SmileObject->sprite = Random::Pick(m_Sprites);
        m_SmileAnimator->SetTrigger("Smile");
    }
};

}  // namespace velmora
