#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class MeshRenderer;

/// One billboard in the world. What it shows is drawn only while its board is on screen and faces the camera.
class AdBanner : public Component {
public:
    /// The advert's own objects, which are hidden while nobody can see them.
    std::vector<Ref<GameObject>> m_BannerObjects;
    /// The board; taken from this object or below on the first frame when not set.
    Ref<MeshRenderer> m_Renderer;
    bool m_Visable = true;

    void CheckIsVisable();

private:
    void OnFirstFrame() override;

    bool IsOnScreen() const;
    void Show(bool visible);
};

}  // namespace velmora
