/*
 * Flattens the canvases in view into one list of graphics, back to front. BuildDisplayList first
 * places and sorts the canvases, then walks each tree depth first. Matrix, alpha and window are
 * handed down by value, so what one branch changes never reaches its siblings. The methods of
 * Element then use the stored matrix to go between a graphic's own space and screen pixels.
 */
#include "engine/ui/DisplayList.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace velmora::ui {
namespace {

/// A canvas in the world is skipped once its origin is this many metres out of view.
constexpr float kCanvasReach = 4;
// One step of an 8-bit colour channel. Anything fainter is left out with all below it, and so
// takes no presses.
constexpr float kFaintest = 1.0f / 255;
constexpr float kSmallestScale = 1e-4f;

struct PlacedCanvas {
    Canvas* canvas;
    Mat4 toClip;

    /// World, then billboard, then screen; then by order; then far before near.
    auto sortKey() const { return std::tuple(-static_cast<int>(canvas->mode()), canvas->order, -toClip[3].z); }
};

// `reach` is how far one metre to the camera's right and up moves a point in clip space. Adding it
// to w widens the view's edges by kCanvasReach metres without dividing by w, and the test of w
// drops points behind the camera.
bool IsNearView(const Mat4& viewProjection, const Camera& camera, const Vec3& point) {
    const Vec4 clip = viewProjection * Vec4(point, 1);
    const Vec2 reach = glm::abs(Vec2(viewProjection * Vec4(camera.transform().right() + camera.transform().up(), 0)));
    return clip.w > 0 && glm::all(glm::lessThan(glm::abs(Vec2(clip)), clip.w + reach * kCanvasReach));
}

Mat4 PoseInWorld(const Canvas& canvas, const Camera& camera) {
    Pose pose = canvas.transform().worldPose();
    if (canvas.mode() == Canvas::Mode::Billboard) {
        pose.rotation = camera.transform().rotation();
        // A negative scale would mirror a billboard, since it always faces the camera.
        pose.scale = glm::abs(pose.scale);
    } else if (glm::dot(pose.rotation * kForward, pose.position - camera.transform().position()) < 0) {
        // The camera is on the far side here, so the canvas is mirrored to keep its text readable.
        pose.scale.x = -pose.scale.x;
    }
    return pose.matrix();
}

std::vector<PlacedCanvas> PlaceCanvases(const Camera* camera) {
    const Mat4 pixelsToClip = glm::ortho(0.0f, Screen::size().x, 0.0f, Screen::size().y);
    const Mat4 worldToClip = camera ? camera->ViewProjection() : Mat4(1);
    const bool fillsScreen = !camera || !camera->aspect;
    std::vector<PlacedCanvas> placed;
    PerRun<Registry<Canvas>>().ForEach([&](Canvas& canvas) {
        if (canvas.mode() == Canvas::Mode::Screen) {
            // A canvas with a height scale of 0 is flat and is passed over below.
            if (fillsScreen) placed.push_back({&canvas, pixelsToClip * canvas.transform().worldPose().matrix()});
        } else if (camera && canvas.transform().worldScale().y != 0 &&
                   IsNearView(worldToClip, *camera, canvas.transform().position())) {
            placed.push_back({&canvas, worldToClip * PoseInWorld(canvas, *camera)});
        }
    });
    // Canvases with equal keys keep the registry's order. The mode is negated, so World at -2
    // comes before Billboard at -1 and Screen at 0.
    std::ranges::stable_sort(placed, {}, &PlacedCanvas::sortKey);
    return placed;
}

/// `element` comes with what the object inherits from those above it.
void Collect(const GameObject& object, Element element, std::vector<Element>& list) {
    const Rect* rect = object.GetComponent<Rect>();
    element.area = rect ? rect->area() : Area{};
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    if (const auto* group = object.GetComponent<CanvasGroup>()) element.alpha *= Clamp01(group->alpha);
    if (element.alpha < kFaintest) return;

    element.graphic = object.GetComponent<Graphic>();
    // Listed before its children, so they are drawn over it. A disabled graphic is left out, but
    // its children are still visited.
    if (element.graphic && element.graphic->enabled()) list.push_back(element);
    if (object.children().empty()) return;

    // Narrowed only after the scroll view's own graphic is listed, so the window clips just what
    // lies below it.
    if (object.GetComponent<ScrollView>()) element.window = element.window.Overlap(element.screenArea());
    for (const GameObject* child : object.children()) {
        if (!child->activeSelf() || std::abs(child->localScale().y) < kSmallestScale) continue;
        // A nested canvas is placed from its own world pose by PlaceCanvases; following it here
        // too would list its graphics twice.
        if (child->GetComponent<Canvas>()) continue;
        Element inherited = element;
        inherited.toClip *= child->localPose().matrix();
        Collect(*child, inherited, list);
    }
}

}  // namespace

Vec2 Element::ToScreen(Vec2 local) const {
    const Vec4 clip = toClip * Vec4(local, 0, 1);
    return (Vec2(clip) / clip.w + 1.0f) * Screen::size() / 2.0f;
}

std::optional<Vec2> Element::ToLocal(Vec2 screen) const {
    // Points of a graphic have z 0 and their clip depth is not needed, so the third column and row
    // drop out. What remains is a 3x3 matrix that can be inverted even under perspective.
    const auto withoutDepth = [](const Vec4& column) { return Vec3(column.x, column.y, column.w); };
    const glm::mat3 plane(withoutDepth(toClip[0]), withoutDepth(toClip[1]), withoutDepth(toClip[3]));
    if (glm::determinant(plane) == 0) return std::nullopt;
    const Vec3 local = glm::inverse(plane) * Vec3(screen / Screen::size() * 2.0f - 1.0f, 1);
    // The third component is the homogeneous one, so dividing by it undoes the perspective.
    return Vec2(local) / local.z;
}

bool Element::Covers(Vec2 screen) const {
    const std::optional<Vec2> local = ToLocal(screen);
    return local && area.Contains(*local) && window.Contains(screen);
}

// Grows a box from one corner over the other three, as a turned or mirrored graphic may have any
// corner outermost.
Area Element::screenArea() const {
    Area bounds{ToScreen(area.min), ToScreen(area.min)};
    for (const Vec2& corner : {area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 point = ToScreen(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

std::vector<Element> BuildDisplayList(const Camera* camera) {
    std::vector<Element> list;
    for (const auto& [canvas, toClip] : PlaceCanvases(camera)) {
        const bool behindScenery = canvas->mode() == Canvas::Mode::World;
        Collect(canvas->gameObject(), {nullptr, {}, toClip, 1, {Vec2(0), Screen::size()}, behindScenery}, list);
    }
    return list;
}

}  // namespace velmora::ui
