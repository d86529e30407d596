/*
 * Registers every canvas on enable and keeps a screen canvas matched to the window, again at each
 * resize. The other modes keep the size and scale they were given.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/ui/PointerRouter.h"

namespace velmora::ui {

void Canvas::OnEnable() {
    PerRun<Registry<Canvas>>().Add(*this);
    PerRun<PointerRouter>();
    if (mode_ != Mode::Screen) return;
    Listen(Screen::OnResized(), &Canvas::FitScreen);
    FitScreen();
}

void Canvas::FitScreen() {
    // At 1920 pixels across and a UI scale of 2 the rectangle is 960 units wide, and the scale set
    // below brings it back to 1920.
    Rect::Of(gameObject()).SetSize(Screen::size() / Screen::uiScale());
    transform().SetPosition({Screen::size() / 2.0f, 0});
    transform().SetLocalScale(Screen::uiScale());
}

Canvas& AddCanvas(GameObject& parent, std::string name, Canvas::Mode mode) {
    const bool onScreen = mode == Canvas::Mode::Screen;
    GameObject& object = AddRect(parent, std::move(name), {.size = onScreen ? Screen::kReferenceSize : Vec2(0)});
    if (!onScreen) object.SetLocalScale(Canvas::kMetresPerUnit);
    return object.AddComponent<Canvas>(mode);
}

}  // namespace velmora::ui
