#pragma once

#include <string>

#include "engine/core/Math.h"

namespace velmora::desktop {

/// A linked pair of shaders. The setters act on the program in use.
class GlProgram {
public:
    /// The sources come without a version line. Throws std::runtime_error with the driver's message.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned id_;
};

}  // namespace velmora::desktop
