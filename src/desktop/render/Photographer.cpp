/*
 * Renders single pictures through the main camera or a temporary one and reads them back. The
 * whole-screen pictures share Take, while Framed works out its own picture size and camera
 * distance from the subject's corners. DrawFrame reads nothing back and only waits for the drawing
 * to end.
 */
#include "desktop/render/Photographer.h"

#include <stdexcept>

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"

namespace velmora::desktop {
namespace {

constexpr float kFramingLens = 16;
constexpr float kMargin = 1.08f;

/// A second camera for one picture. It is never enabled, so the game goes on taking its own for the main one.
class SpareCamera {
public:
    SpareCamera()
        : object_(Instantiate("Spare camera", [](GameObject& root) {
              // The object is switched off before it gets its camera, so that the camera does not
              // start out enabled.
              root.SetActive(false);
              root.AddComponent<Camera>();
          })) {}
    SpareCamera(const SpareCamera&) = delete;
    ~SpareCamera() { Destroy(object_); }

    Camera& camera() const { return *object_.GetComponent<Camera>(); }

private:
    GameObject& object_;
};

/// The box's corners in the frame of a camera at its centre.
std::vector<Vec3> CornersSeenFrom(const Box3& box, const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so it turns world offsets into the
    // camera's frame.
    std::vector<Vec3> corners;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f})
                corners.push_back(glm::conjugate(rotation) * (box.size() * Vec3(x, y, z)));
        }
    }
    return corners;
}

}  // namespace

Picture Photographer::WholeScreen() {
    return Take(Camera::Main());
}

Picture Photographer::ScreenCenteredOn(const Vec3& point) {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("the scene has no camera");
    Transform& eye = camera->transform();
    const Pose before = eye.localPose();
    // How far along the view the floor at y = 0 lies: from height 10 with forward.y at -0.5 it is
    // 20. The camera has to look downwards for this.
    const float distance = eye.position().y / -eye.forward().y;
    // Backing away from the point along the view puts it in the middle of the picture, as far off
    // as the floor was before.
    eye.SetPosition(Flat(point) - eye.forward() * distance);
    Picture picture = Take(camera);
    eye.SetLocalPose(before);
    return picture;
}

Picture Photographer::Framed(const Box3& subject, const Framing& framing) {
    if (subject.empty()) throw std::runtime_error("there is nothing to take a picture of");
    const Quat rotation = Euler({framing.pitch, framing.yaw, 0});
    const std::vector<Vec3> corners = CornersSeenFrom(subject, rotation);
    Box3 seen;
    for (const Vec3& corner : corners) seen.Include(corner);
    const Vec2 shape = Vec2(seen.size()) / std::max(seen.size().x, seen.size().y);
    // The longer side gets the full size and the shorter at least a quarter: at 900, a subject
    // seen as 4 by 2 gives 900 by 450, and a very thin one 900 by 225.
    const glm::ivec2 size = glm::max(glm::ivec2(shape * static_cast<float>(framing.size)), framing.size / 4);

    const SpareCamera spare;
    Camera& camera = spare.camera();
    camera.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Half the width and height in view per unit of distance, made smaller by the margin so that a
    // rim stays free.
    const Vec2 slope = Vec2(*camera.aspect, 1) * std::tan(glm::radians(kFramingLens) / 2) / kMargin;
    float distance = 0;
    for (const Vec3& corner : corners) {
        // A corner lies at distance + z from the camera and fits when |x| <= slope * (distance +
        // z). With x = 2, slope = 0.1 and z = 1 that needs a distance of 19; the largest need of
        // all corners wins.
        const Vec2 needed = glm::abs(Vec2(corner)) / slope - corner.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    camera.fieldOfView = kFramingLens;
    camera.nearPlane = distance / 2;
    camera.farPlane = distance * 2;
    camera.transform().SetLocalPose({subject.center() - rotation * kForward * distance, rotation});

    renderer_.Draw(&camera, size.x, size.y, Quality::kHighest);
    return renderer_.ReadPicture();
}

DrawStats Photographer::DrawFrame() {
    const glm::ivec2 size(Screen::size());
    const DrawStats stats = renderer_.Draw(Camera::Main(), size.x, size.y, Quality::settings());
    renderer_.WaitUntilDrawn();
    return stats;
}

Picture Photographer::Take(const Camera* camera) {
    const glm::ivec2 size(Screen::size());
    renderer_.Draw(camera, size.x, size.y, Quality::kHighest);
    return renderer_.ReadPicture();
}

}  // namespace velmora::desktop
