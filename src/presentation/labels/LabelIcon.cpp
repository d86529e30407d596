/*
 * Sets the picture on a label, falling back to the default for an empty sprite.
 */
#include "presentation/labels/LabelIcon.h"

#include "engine/ui/Image.h"

namespace velmora {

void LabelIcon::Show(const ui::Sprite& icon) {
    m_Image->sprite = icon ? icon : m_DefaultIcon;
}

const ui::Sprite& LabelIcon::shown() const {
    return m_Image->sprite;
}

}  // namespace velmora
