#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"

namespace engine::gl {
namespace {

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style;  // Slot, edge, softness, covers.
uniform vec2 worldToClip;
out vec2 uv;
flat out vec4 tint;
flat out vec3 straightColor;
flat out vec3 look;

void main() {
  gl_Position = vec4(position * worldToClip, 0.0, 1.0);
  uv = texturePoint;
  tint = vec4(color.rgb, style.w) * color.a;
  straightColor = color.rgb;
  look = vec3(style.x, style.yz / 255.0);
})";

static_assert(DrawList::kSlots == 4, "AnyTexel chooses among four");
// Build puts the version and LEVEL_BIAS first.
constexpr char kFragmentLibrary[] = R"(
precision highp float;
uniform sampler2D slots[4];
in vec2 uv;
flat in vec4 tint;
flat in vec3 straightColor;
flat in vec3 look;
out vec4 result;

#define TEXEL(slot) texture(slots[slot], uv, LEVEL_BIAS)

vec4 AnyTexel() {
  if (look.x < 0.5) return TEXEL(0);
  if (look.x < 1.5) return TEXEL(1);
  if (look.x < 2.5) return TEXEL(2);
  if (look.x < 3.5) return TEXEL(3);
  return vec4(1.0);
}

float Coverage(float field) {
  float fade = max(0.7 * length(vec2(dFdx(field), dFdy(field))) + look.z, 0.001);
  return smoothstep(max(look.y - fade, 0.0), look.y + fade, field);
}

vec4 Shade(vec4 texel) {
  float coverage = Coverage(texel.r);
  return tint * (look.y > 0.0 ? vec4(coverage) : texel);
}
)";

// In the order of Program.
constexpr const char* kResults[] = {
    "Shade(AnyTexel())",
    "tint",
    "tint * TEXEL(0)",
    "tint * Coverage(texture(slots[0], uv).r)",
    "vec4(1.0 - (look.x < 3.5 ? Shade(TEXEL(0)) : tint).a)",
    "vec4(straightColor, 1.0)",
};

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Build(const std::string& result) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  const std::string fragment = "#version 300 es\n#define LEVEL_BIAS " + std::to_string(kLevelBias) + kFragmentLibrary +
                               "void main() { result = " + result + "; }";
  Attach(program, GL_FRAGMENT_SHADER, fragment.c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("a shader cannot be built: ") + log);
  }
  constexpr GLint kUnits[] = {0, 1, 2, 3};
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "slots"), DrawList::kSlots, kUnits);
  return program;
}

}  // namespace

void Programs::Use(Program program, Vec2 worldToClip) {
  const int index = static_cast<int>(program);
  Built& built = built_[index];
  if (!built.id) built.id = Build(kResults[index]);
  glUseProgram(built.id);
  if (built.worldToClip == worldToClip) return;
  built.worldToClip = worldToClip;
  glUniform2f(glGetUniformLocation(built.id, "worldToClip"), worldToClip.x, worldToClip.y);
}

}  // namespace engine::gl
