#pragma once

#include "engine/core/Component.h"

namespace velmora::ui {

/// Fades its object and all below it. At alpha 0 they take no presses either.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
};

}  // namespace velmora::ui
