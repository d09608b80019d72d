/*
 * Builds an OpenGL program from a single asset file and feeds it its uniforms. The constructor
 * compiles the file once per stage, links the program, and lets FindSlots list the uniforms that
 * stand for material properties. While drawing, Use comes first, because glUniform calls act on
 * the program in use; SetSurroundings then supplies what holds for the whole picture and SetCall
 * what differs between draw calls.
 */
#include "device/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/assets.h"
#include "base/user_error.h"
#include "device/gl_texture.h"
#include "engine/graphics/geometry.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

constexpr std::string_view kColorProperty = "_Color";

// The game is left running for days, and a float that large could no longer tell two frames apart. The
// price is one skip of the waves and clouds in every period.
constexpr double kTimePeriod = 4 * 3600;

// The dither's grain at this height of the picture, in pixels; a taller one has coarser cells, so that it
// looks alike at every size of window.
constexpr float kDitherHeight = 960;

// Throws with the first line of what the driver has to say when `status` is not set.
void Check(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog,
           const std::string& name) {
  GLint succeeded = GL_FALSE;
  // Shaders and programs have query and log functions of the same signature, so one check serves
  // both compiling and linking.
  query(object, status, &succeeded);
  if (succeeded) return;
  std::array<char, 512> log{};
  readLog(object, log.size(), nullptr, log.data());
  const std::string_view report = log.data();
  // Without a line break, find returns npos and substr keeps the whole report.
  throw UserError(fmt::format("The shader {}.glsl does not compile; reinstall the game's assets ({}).", name,
                              report.substr(0, report.find('\n'))));
}

GlObject CompileStage(GLenum stage, const std::string& name, std::string_view own, bool clearing) {
  // The version directive must stand on the first line. Restarting the count with #line makes the
  // driver's messages refer to lines of the shader's own file, not of the assembled text.
  const std::string source = fmt::format(
      "#version 300 es\n#define {}\n{}{}\n#line 1\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
      clearing ? "#define CLEARING\n" : "", ReadAsset("shaders/common.glsl"), own);
  const char* text = source.c_str();
  GlObject shader = GlObject::Shader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
  return shader;
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

// Accepts a null `value`, for which std::get_if yields null too, and returns the fallback. A
// single float fills all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5).
Vec4 Numbers(const PropertyBlock::Value* value, Vec4 fallback) {
  if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
  if (const auto* vector = std::get_if<Vec4>(value)) return *vector;
  if (const auto* color = std::get_if<Color>(value)) return Channels(*color);
  return fallback;
}

// Passes on as many leading components as the uniform's type holds. A uniform of another type,
// such as an int or a matrix, is left unset.
void SetNumbers(GLint location, GLenum type, Vec4 numbers) {
  switch (type) {
    case GL_FLOAT: return glUniform1f(location, numbers.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, glm::value_ptr(numbers));
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, glm::value_ptr(numbers));
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, glm::value_ptr(numbers));
  }
}

void SetVector(GLint location, Vec3 vector) { glUniform3fv(location, 1, glm::value_ptr(vector)); }

// A property of the draw call takes precedence over the material's. The result is null when
// neither has it.
const PropertyBlock::Value* FindProperty(const DrawCall& call, std::string_view name) {
  const PropertyBlock::Value* own = call.properties ? call.properties->Find(name) : nullptr;
  return own ? own : call.material->properties.Find(name);
}

}  // namespace

Shader::Shader(const std::string& name, bool clearing) {
  const std::string own = ReadAsset("shaders/" + name + ".glsl");
  // This is a text search in the shader's own file, so a mention in common.glsl does not count.
  thins = own.find("ClearTheView()") != std::string::npos;
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    // The stage's handle is destroyed at the end of this statement. OpenGL only marks an attached
    // shader for deletion and keeps it until the program lets go of it.
    glAttachShader(program, CompileStage(stage, name, own, clearing && thins));
  }
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
  modelLocation = Locate("uModel");
  normalMatrixLocation = Locate("uNormalMatrix");
  FindSlots();
}

int Shader::Locate(const char* uniform) const { return glGetUniformLocation(program, uniform); }

void Shader::FindSlots() {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
    // A leading underscore marks a material property. Uniforms that the linker dropped as unused
    // are not listed, so they cost no lookup and no texture unit.
    if (name.front() == '_') slots.push_back({name.data(), Locate(name.data()), type});
  }
}

void Shader::Use() const { glUseProgram(program); }

void Shader::SetViewProjection(const Mat4& matrix) const {
  glUniformMatrix4fv(Locate("uViewProjection"), 1, GL_FALSE, glm::value_ptr(matrix));
}

// A shader need not declare all of these uniforms: a missing one has location -1, which glUniform
// calls silently ignore.
void Shader::SetSurroundings(const DrawList& list, glm::ivec2 pixels) const {
  const View& view = list.GetView();
  const Lighting& lighting = list.GetLighting();
  SetViewProjection(view.ViewProjection());
  SetVector(Locate("uEye"), view.position);
  // The remainder is taken in double precision and narrowed afterwards, so the fraction survives:
  // 14401.5 seconds becomes 1.5.
  glUniform1f(Locate("uTime"), static_cast<float>(std::fmod(Time::Now(), kTimePeriod)));
  SetVector(Locate("uSunDirection"), Normalized(lighting.sunDirection));
  SetVector(Locate("uSunColor"), Channels(lighting.sunColor) * lighting.sunIntensity);
  SetVector(Locate("uAmbient"), Channels(lighting.ambientColor));
  SetVector(Locate("uAmbientSky"), Channels(lighting.ambientSkyColor));
  SetVector(Locate("uFogColor"), Channels(lighting.fogColor));
  glUniform2f(Locate("uFogRange"), lighting.fogStart, lighting.fogEnd);
  SetVector(Locate("uSkyTint"), Channels(lighting.skyTint));
  SetVector(Locate("uCloudTint"), Channels(lighting.cloudTint));
  SetVector(Locate("uMountainTint"), Channels(lighting.mountainTint));
  SetVector(Locate("uSeaTint"), Channels(lighting.seaTint));
  SetClearing(view, list.GetClearing(), pixels);
}

void Shader::SetClearing(const View& view, const Clearing& clearing, glm::ivec2 pixels) const {
  const Vec3 middle = view.Project(clearing.center);
  // A middle in front of the near plane or behind the eye would make the scale below meaningless
  // or divide by zero; such a clearing gets zero strength.
  const bool shows = clearing.Active() && middle.z > view.nearPlane;
  // The view is 2 * HalfHeight * z units tall at depth z. With 1000 pixels, a half height of 0.5
  // and a depth of 10, a unit covers 100 pixels.
  const float pixelsPerUnit = shows ? pixels.y / (2 * view.HalfHeight() * middle.z) : 0;
  SetVector(Locate("uClearingMiddle"), Vec3(Vec2(middle) * Vec2(pixels), middle.z));
  glUniform2f(Locate("uClearingRadius"), clearing.radius * pixelsPerUnit, clearing.radius);
  glUniform1f(Locate("uClearingStrength"), shows ? std::min(clearing.strength, 1.0f) : 0);
  // A height of 1440 gives 1.5, rounded to 2 pixels; 400 gives 0, raised to 1 so that a cell never
  // vanishes.
  glUniform1f(Locate("uDitherCell"), std::max(std::round(pixels.y / kDitherHeight), 1.0f));
}

void Shader::SetCall(const DrawCall& call, TextureCache& textures) const {
  const glm::mat3 normalMatrix = NormalMatrix(call.model);
  glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(call.model));
  glUniformMatrix3fv(normalMatrixLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));

  int unit = 0;
  // Every slot is visited even when the property is missing, because a uniform would otherwise
  // keep the value of the previous draw call.
  for (const Slot& slot : slots) {
    const PropertyBlock::Value* value = FindProperty(call, slot.name);
    if (slot.type == GL_SAMPLER_2D) {
      const auto* texture = std::get_if<TexturePtr>(value);
      // A property that is missing or not a texture becomes null, which the cache replaces with
      // white.
      textures.Bind(texture ? *texture : nullptr, unit);
      // Samplers take consecutive units from 0 in slot order; other slots use none up.
      glUniform1i(slot.location, unit++);
    } else if (slot.name == kColorProperty) {
      // A missing colour counts as white, so the tint alone remains, while other missing numbers
      // default to zero.
      SetNumbers(slot.location, slot.type, Numbers(value, Vec4(1)) * Channels(call.tint));
    } else {
      SetNumbers(slot.location, slot.type, Numbers(value, Vec4(0)));
    }
  }
}

}  // namespace pluvenna
