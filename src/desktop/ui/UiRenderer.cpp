/*
 * Draws one frame of UI: binds the atlas, lets a painter batch each element in display-list order,
 * then flushes the batch once.
 */
#include "desktop/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include "desktop/ui/UiPainter.h"
#include "engine/input/Screen.h"

namespace velmora::desktop {

int UiRenderer::Draw(const Camera* camera, int width, int height) {
    glViewport(0, 0, width, height);
    atlas_.BeginFrame();
    for (const ui::Element& element : ui::BuildDisplayList(camera)) UiPainter(atlas_, batch_, element).Paint();
    return batch_.Flush(Vec2(width, height) / Screen::size());
}

}  // namespace velmora::desktop
