/*
 * Compiles two shader sources and links them into a program, throwing the driver's message if
 * either step fails. Use must come before the setters: they look a uniform up in this program, but
 * GL writes the value to whichever program is current.
 */
#include "desktop/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace velmora::desktop {
namespace {

using DriverMessage = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line ahead of all other code, and ES fragment shaders have no default
    // precision for floats, so both are put in front of the source here.
    const std::array texts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until the program goes.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    DriverMessage message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    DriverMessage message{};
    glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader does not link: ") + message.data());
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

// A name that the linked program lacks gives location -1, which GL ignores without an error, so a
// misspelt uniform goes unnoticed.
void GlProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace velmora::desktop
