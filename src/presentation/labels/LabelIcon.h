#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace velmora {

namespace ui {
class Image;
}

/// The picture on a price label. Labels of a kind are pooled and shared by every pad of that kind, so each pad shows
/// its own picture on the label it takes.
class LabelIcon : public Component {
public:
    Required<ui::Image> m_Image;
    /// What a pad without a picture of its own shows.
    ui::Sprite m_DefaultIcon;

    /// The pad's picture, or the default when it has none.
    void Show(const ui::Sprite& icon);
    const ui::Sprite& shown() const;
};

}  // namespace velmora
