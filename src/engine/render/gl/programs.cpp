/*
 * Builds and selects the shader programs, which share one vertex shader and one fragment library
 * and differ in a single result expression. Use builds a program when it is first asked for, and
 * Build tries a binary kept on disk before it compiles. The kept file starts with a key made of
 * the driver's strings and the sources, so a change in either leads to a fresh compile. All of it
 * needs a current context.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine::gl {
namespace {

// The tint is premultiplied here: white at alpha 0.5 becomes 0.5 in all four channels, or 0.5,
// 0.5, 0.5, 0 when covers is 0, which makes the quad add light. The slot stays a plain number,
// while edge and softness are scaled from bytes to 0 to 1.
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

// Samplers in an array can be indexed only by constant expressions in GLSL ES 3.00, so AnyTexel
// compares the slot with halfway values instead of indexing by it. Shade takes an edge above 0 as
// the sign of a distance field. Coverage then fades about that edge: with edge 0.5 and fade 0.1, a
// field of 0.4 gives 0, 0.5 gives a half and 0.6 gives 1. The lower bound on fade keeps
// smoothstep's two limits apart.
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

// Compile errors are not looked at here, since they make the link fail, which Compile checks. A
// deleted shader lives on while it is attached to the program.
void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

std::string FragmentShader(const std::string& result) {
  // The version has to be the first line, and the newline that opens the library ends the
  // LEVEL_BIAS definition.
  return "#version 300 es\n#define LEVEL_BIAS " + std::to_string(kLevelBias) + kFragmentLibrary +
         "void main() { result = " + result + "; }";
}

// What a kept binary must have been made from: this driver and these sources.
std::string KeyOf(const std::string& fragment) {
  const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
  return text(GL_RENDERER) + "\n" + text(GL_VERSION) + "\n" + kVertexShader + "\n" + fragment;
}

// A binary is kept in the data folder as its key, a zero byte, its format and its bytes.
std::string KeptFile(Program program) {
  // The name holds only the program's number. If Program is reordered, the key no longer matches,
  // because it contains the fragment source, and the file is replaced.
  return DataFolder::Path(fmt::format("shaders/{}.bin", static_cast<int>(program)));
}

bool LoadKept(GLuint program, const std::string& file, const std::string& key) {
  const std::optional<std::string> kept = Files::Read(file);
  const std::size_t binary = key.size() + 1 + sizeof(GLenum);
  // The zero byte is compared too, so a key that is merely the beginning of the kept one does not
  // match. The size check leaves at least one byte of binary and keeps the reads below in bounds.
  if (!kept || kept->size() <= binary || kept->compare(0, key.size() + 1, key.c_str(), key.size() + 1) != 0) {
    return false;
  }
  GLenum format = 0;
  std::memcpy(&format, kept->data() + key.size() + 1, sizeof format);
  glProgramBinary(program, format, kept->data() + binary, static_cast<GLsizei>(kept->size() - binary));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A driver may refuse a binary even when the key matches. The program is then still usable, and
  // Build compiles into it.
  return linked == GL_TRUE;
}

void Keep(GLuint program, const std::string& file, const std::string& key) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  // The length is 0 when the driver has no binary to give.
  if (length <= 0 || file.empty()) return;
  std::string bytes(key.size() + 1 + sizeof(GLenum) + length, '\0');
  std::memcpy(bytes.data(), key.c_str(), key.size() + 1);
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + key.size() + 1 + sizeof format);
  std::memcpy(bytes.data() + key.size() + 1, &format, sizeof format);
  // The driver may write less than it announced, so the unused tail is cut off.
  bytes.resize(key.size() + 1 + sizeof format + written);
  // One that cannot be kept is compiled again next time.
  if (written > 0) static_cast<void>(Files::Write(file, bytes));
}

void Compile(GLuint program, const std::string& fragment) {
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, fragment.c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    // Build has not returned the id yet, so nobody else could delete it. Programs keeps an id of 0
    // and a later Use tries again.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("a shader cannot be built: ") + log);
  }
}

// From the binary that an earlier launch kept, when the driver takes it: starting the compiler costs several
// milliseconds of the first frame. Otherwise it is compiled, and its binary kept.
GLuint Build(Program which) {
  const GLuint program = glCreateProgram();
  const std::string fragment = FragmentShader(kResults[static_cast<int>(which)]);
  const std::string key = KeyOf(fragment), file = KeptFile(which);
  if (!LoadKept(program, file, key)) {
    Compile(program, fragment);
    Keep(program, file, key);
  }
  // Sampler i reads texture unit i, which is how DrawWhole binds its slots. Linking or loading a
  // binary resets uniforms, so this is set after either. A program without samplers ignores it.
  constexpr GLint kUnits[] = {0, 1, 2, 3};
  glUseProgram(program);
  glUniform1iv(glGetUniformLocation(program, "slots"), DrawList::kSlots, kUnits);
  return program;
}

}  // namespace

void Programs::Use(Program program, Vec2 worldToClip) {
  const int index = static_cast<int>(program);
  Built& built = built_[index];
  if (!built.id) built.id = Build(program);
  glUseProgram(built.id);
  // Uniforms belong to their program, so each remembers the scale it was last given. A new
  // program's uniform starts at zero, as does the remembered value, so the comparison holds from
  // the start.
  if (built.worldToClip == worldToClip) return;
  built.worldToClip = worldToClip;
  glUniform2f(glGetUniformLocation(built.id, "worldToClip"), worldToClip.x, worldToClip.y);
}

}  // namespace engine::gl
