/*
 * Holds the shader sources and builds the three programs from them. The vertex shaders share one
 * prelude with the inputs and the light functions, so the lit programs agree on colour with and
 * without a shadow map. A vertex with a zero normal gets full ambient light and no sunlight, and
 * so shows its plain colour.
 */
#include "desktop/render/Shaders.h"

#include <string>

namespace velmora::desktop {
namespace {

// An upward face in the sun shows exactly its own colour, and no face gets less than two thirds of it.
const std::string kVertexPrelude = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 towardsSun;

const vec3 kSky = vec3(0.780, 0.800, 0.860);
const vec3 kGround = vec3(0.750, 0.710, 0.710);
const vec3 kSun = vec3(0.282, 0.256, 0.180);

vec3 Ambient() { return dot(normal, normal) < 0.25 ? vec3(1.0) : mix(kGround, kSky, normal.y * 0.5 + 0.5); }
vec3 Sunlight() { return kSun * max(dot(normal, towardsSun), 0.0); }
)";

const std::string kLitVertex = kVertexPrelude + R"(
out vec4 shade;
void main() {
    shade = vec4(color.rgb * (Ambient() + Sunlight()), color.a);
    gl_Position = viewProjection * vec4(position, 1.0);
})";

const std::string kLitFragment = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

// Sunlight is passed on apart from the ambient shade, so that a shadow dims the sun alone. The
// position is pushed out along the normal to keep a surface from shadowing itself, and then moved
// from the -1 to 1 clip range to the 0 to 1 range of the texture.
const std::string kShadowedVertex = kVertexPrelude + R"(
uniform mat4 sunViewProjection;
out vec4 shade;
out vec3 sunlit;
out vec3 inShadowMap;
const float kClearOfOwnShadow = 0.035;
void main() {
    shade = vec4(color.rgb * Ambient(), color.a);
    sunlit = color.rgb * Sunlight();
    inShadowMap = (sunViewProjection * vec4(position + normal * kClearOfOwnShadow, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Averages four depth comparisons around the pixel for a softer edge. Full shadow keeps 0.2 of the
// sunlight, and two lit taps out of four keep 0.6.
const std::string kShadowedFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec4 shade;
in vec3 sunlit;
in vec3 inShadowMap;
out vec4 pixel;
const float kShadowStrength = 0.8;
float Tap(float x, float y) {
    return texture(shadowMap, inShadowMap + vec3(vec2(x, y) / vec2(textureSize(shadowMap, 0)), 0.0));
}
void main() {
    float light = 0.25 * (Tap(-1.2, -0.4) + Tap(0.4, -1.2) + Tap(1.2, 0.4) + Tap(-0.4, 1.2));
    pixel = vec4(shade.rgb + sunlit * mix(1.0, light, kShadowStrength), shade.a);
})";

const std::string kDepthVertex = kVertexPrelude + "void main() { gl_Position = viewProjection * vec4(position, 1.0); }";

}  // namespace

Shaders::Shaders()
    : lit(kLitVertex, kLitFragment),
      litWithShadowMap(kShadowedVertex, kShadowedFragment),
      depthOnly(kDepthVertex, "void main() {}") {}

}  // namespace velmora::desktop
