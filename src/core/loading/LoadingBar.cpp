/*
 * Slides the bar's image between -X and X and switches the bar's own object on and off, so showing
 * progress also reveals a hidden bar.
 */
#include "core/loading/LoadingBar.h"

#include "core/wallet/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace velmora {

void LoadingBar::SetLoadingBar(float bar, float max) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    const float share = max > 0 ? bar / max : 0;
    const float x = m_HealthBarMaxXCordinate;
    // With X at 0.46, 1 of 4 is a share of 0.25 and puts the image at -0.23.
    m_BarImage->SetAnchoredPosition(Vec2{Helper::Remap(share, 0, 1, -x, x), 0});
}

void LoadingBar::DisableLoadingBar() {
    gameObject().SetActive(false);
}

}  // namespace velmora
