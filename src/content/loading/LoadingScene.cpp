/*
 * Lays out the loading screen and hands SceneLoader the four parts it works with: the canvas, the
 * bar's fill, the fade group and the marker. Progress and fading are left to that loader; the code
 * here sets up the starting state. BuildLoadingScene adds the screen first, then gives Tessark,
 * RunCs and LoadingController an object each under the same root.
 */
#include "content/loading/LoadingScene.h"

#include "content/ui/Widgets.h"
#include "core/loading/LoadingController.h"
#include "core/loading/RunCs.h"
#include "core/loading/SceneLoader.h"
#include "presentation/cosmetic/Motions.h"
#include "services/Tessark.h"

namespace velmora::content {
namespace {

using namespace palette;

/// Over every floor's canvases, since it fades out over the floor that it has just opened.
constexpr int kOverEverything = 100;
constexpr Vec2 kBarSize{340, 34};
constexpr float kMarker = 58;

void AddScreen(GameObject& root) {
    auto& canvas = ui::AddCanvas(root, "Loading screen", ui::Canvas::Mode::Screen);
    canvas.order = kOverEverything;
    GameObject& screen = canvas.gameObject();

    ui::Image& background = AddPlate(screen, "Background", ui::Stretched(), kTeal, 0);
    // The rays, texts and bar are children of this background, so one group fades them together. A
    // widget added to the screen directly would not fade with them.
    auto& fade = background.gameObject().AddComponent<ui::CanvasGroup>();
    AddRays(background, "Rays", {0, 140}, 620, Lighter(kTeal, 0.25f)).gameObject().AddComponent<BeamsRotation>();
    AddIcon(background, "Logo", ui::Sprite::Emoji("🏥"), {0, 170}, 190);
    AddHeadline(background, "Title", "Velmora", {{0, 10}, {460, 90}}, 72, Darker(kTeal, 0.45f));
    AddHeadline(background, "Tagline", "Your hospital is waiting", {{0, -56}, {460, 40}}, 28, Darker(kTeal, 0.45f));

    ui::Image& track = AddPill(background, "Bar", {{0, 150}, kBarSize, ui::kBottom}, Darker(kTeal, 0.35f));
    ui::Image& fill = AddPill(track, "Fill", ui::Stretched(4), kStar);
    fill.shading = 0.12f;
    // The marker hangs on the track, not on the fill, so it keeps its own size whatever is done to
    // the fill.
    GameObject& marker = ui::AddRect(track.gameObject(), "Marker", {{}, Vec2{kMarker}});
    AddIcon(marker, "Heart", ui::Sprite::Emoji("❤️"), {}, kMarker);
    AddHeadline(background, "Text", "Loading...", {{0, 100}, {400, 40}, ui::kBottom}, 26, Darker(kTeal, 0.45f));

    auto& loader = screen.AddComponent<SceneLoader>();
    loader.canvas = canvas;
    loader.fillImage = fill;
    loader.bgCanvasGroup = fade;
    loader.m_Fatty = ui::Rect::Of(marker);
}

}  // namespace

void BuildLoadingScene(GameObject& root) {
    AddScreen(root);
    root.AddChild("Tessark").AddComponent<Tessark>();
    root.AddChild("RunCs").AddComponent<RunCs>();
    root.AddChild("LoadingController").AddComponent<LoadingController>();
}

}  // namespace velmora::content
