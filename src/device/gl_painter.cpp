/*
 * Turns draw lists and quad batches into OpenGL calls. DrawWorld orders the calls and hands them
 * to Draw, which picks a shader, gives it its values, sets the fixed state and draws the mesh.
 * DrawQuads streams a whole batch at once and then draws it run by run with different textures.
 * Both set the blending and depth state they need, since each leaves its own behind.
 */
#include "device/gl_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/geometry.h"
#include "engine/input/screen.h"

namespace pluvenna {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetSwitches(const Material& material) {
  Switch(GL_CULL_FACE, !material.doubleSided);
  Switch(GL_DEPTH_TEST, material.depthTest);
  Switch(GL_BLEND, material.blend != Blend::Opaque);
  // Blended surfaces are tested against the depth buffer but do not write to it, so they cannot
  // hide what is drawn after them.
  glDepthMask(material.blend == Blend::Opaque);
  if (material.blend == Blend::Additive) {
    // Additive light leaves the picture's alpha as it was; ordinary blending below adds coverage
    // to it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Many pixels and few vertices: the ground, the sea and the sky.
bool IsBackdrop(const DrawCall* call) {
  const Material& material = *call->material;
  return material.blend == Blend::Opaque && material.depthTest && material.order > 0;
}

}  // namespace

void GlPainter::DrawWorld(const DrawList& list, bool antialiased) {
  // An overlay that shares its surface's vertices must pass.
  glDepthFunc(GL_LEQUAL);
  std::vector<const DrawCall*> calls = list.SortedCalls();

  // The backdrop comes late so that its hidden pixels are skipped, but an anti-aliasing software renderer
  // skips none. There it is better off first: the renderer's workers fill it in while this thread goes
  // through the vertices of everything else.
  const auto rest =
      antialiased ? std::stable_partition(calls.begin(), calls.end(), IsBackdrop) : calls.begin();
  if (rest != calls.begin()) {
    Draw({calls.begin(), rest}, list);
    glFlush();
  }
  Draw({rest, calls.end()}, list);
}

void GlPainter::Draw(std::span<const DrawCall* const> calls, const DrawList& list) {
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  const glm::ivec2 pixels(viewport[2], viewport[3]);
  const bool clearing = list.GetClearing().Active();
  // Uniforms stay with their program, so the surroundings are set once per shader here. Comparing
  // addresses works because a std::map does not move its elements when others are added.
  std::vector<const Shader*> prepared;
  for (const DrawCall* call : calls) {
    const Shader& shader = ShaderNamed(call->material->shader, clearing);
    shader.Use();
    if (std::ranges::find(prepared, &shader) == prepared.end()) {
      shader.SetSurroundings(list, pixels);
      prepared.push_back(&shader);
    }
    shader.SetCall(*call, textures);
    SetSwitches(*call->material);
    // Clockwise triangles face the viewer; a mirroring model matrix reverses their winding, and
    // culling would otherwise remove the wrong side.
    glFrontFace(Mirrors(call->model) ? GL_CCW : GL_CW);
    Uploaded(*call).Draw(call->Indices());
  }
}

void GlPainter::DrawQuads(const QuadBatch& batch) {
  if (batch.quads.empty()) return;
  const Shader& shader = ShaderNamed("interface");
  shader.Use();
  shader.SetViewProjection(glm::ortho(0.0f, kCanvasWidth, 0.0f, kCanvasHeight));
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The source colour is not scaled by its alpha here, because it is expected to be multiplied
  // already, as the textures are.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  streamedQuads.Stream(batch.quads);
  IndexRange range;
  for (const QuadBatch::Run& run : batch.runs) {
    // Runs lie end to end in the index buffer: after a run of 2 quads the next one starts 12
    // indices further on.
    range = {range.End(), run.quadCount * GlMesh::kIndicesPerQuad};
    textures.Bind(run.texture, 0);
    streamedQuads.Draw(range);
  }
}

void GlPainter::DropOrphans() {
  meshes.DropOrphans();
  textures.DropOrphans();
}

const Shader& GlPainter::ShaderNamed(const std::string& name, bool clearing) {
  // The plain shader is compiled even with a clearing, because it is the one asked whether it
  // thins. try_emplace constructs a Shader only when the name is new.
  const Shader& plain = shaders.try_emplace(name, name).first->second;
  if (!clearing || !plain.Thins()) return plain;
  return clearingShaders.try_emplace(name, name, true).first->second;
}

const GlMesh& GlPainter::Uploaded(const DrawCall& call) {
  if (!call.streamed) return meshes.Get(call.mesh);
  // All streamed calls share this mesh, so the result must be drawn before the next streamed call
  // overwrites it.
  streamedWorld.Stream(*call.mesh);
  return streamedWorld;
}

}  // namespace pluvenna
