/*
 * Hides a billboard's advert objects while its board cannot be seen and shows them again once it
 * can. CheckIsVisable compares a fresh test with m_Visable and touches the objects on a change
 * alone.
 */
#include "liveops/banners/AdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {

void AdBanner::OnFirstFrame() {
    if (!m_Renderer) m_Renderer = gameObject().GetComponentInChildren<MeshRenderer>();
}

void AdBanner::CheckIsVisable() {
    if (!m_Renderer) return;
    const bool onScreen = IsOnScreen();
    if (onScreen != m_Visable) Show(onScreen);
}

bool AdBanner::IsOnScreen() const {
    const Camera* camera = Camera::Main();
    const MeshRenderer& board = *m_Renderer;
    // The board must not be one of m_BannerObjects: once hidden it would fail this test at every
    // check and could not bring itself back.
    if (!camera || !board.activeAndEnabled()) return false;
    // The board's face is its forward side: from behind, the advert cannot be seen.
    const Vec3 toCamera = camera->transform().position() - board.transform().position();
    if (glm::dot(board.transform().forward(), toCamera) <= 0) return false;
    const Box3 bounds = board.WorldBounds();
    if (bounds.empty()) return false;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose max or min per axis: 5 is binary 101, so max x, min y, max
        // z.
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        if (camera->Sees(point)) return true;
    }
    return false;
}

void AdBanner::Show(bool visible) {
    for (const Ref<GameObject>& object : m_BannerObjects) {
        if (object) object->SetActive(visible);
    }
    m_Visable = visible;
}

}  // namespace velmora
