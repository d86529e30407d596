#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

namespace ui {
class Text;
}

/// Seven significant digits, without a point for whole numbers, and in exponent form ("1E+07") from ten million on.
std::string FormatGeneral(float value);

/// The number on a price or level label.
class LabelText : public Component {
public:
    Required<ui::Text> m_Text;
    /// What is punched when the number changes; may be none.
    Ref<Transform> m_TextObject;

    void SetText(float value);
    float ReturnLevel() const { return m_Level; }
    void AnimateTextObject();

private:
    void OnCreate() override;

    Vec3 m_LocalScale = kOne;
    float m_Level = 0;
};

}  // namespace velmora
