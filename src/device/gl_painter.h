// Draws the engine's plain data into the render target that is bound. It uploads meshes, textures and
// shaders when they are first needed. Lives and dies while its context is current.
#pragma once

#include <map>
#include <string>

#include "device/gl_mesh.h"
#include "device/gl_texture.h"
#include "device/shader.h"

namespace pluvenna {

class GlPainter {
 public:
  void DrawWorld(const DrawList& list, bool antialiased);
  void DrawQuads(const QuadBatch& batch);

  // Frees the copies of the meshes and textures that the game has let go of.
  void DropOrphans();

  // How many meshes and textures it holds copies of.
  std::size_t UploadCount() const { return meshes.Size() + textures.Size(); }

 private:
  void Draw(std::span<const DrawCall* const> calls, const DrawList& list);
  // With `clearing`, the one that thins its pixels, if the shader can.
  const Shader& ShaderNamed(const std::string& name, bool clearing = false);
  const GlMesh& Uploaded(const DrawCall& call);

  std::map<std::string, Shader> shaders;
  // A shader that may leave out pixels is dearer everywhere, so it is compiled in only while there is a
  // clearing to draw.
  std::map<std::string, Shader> clearingShaders;
  UploadCache<Mesh, GlMesh> meshes;
  TextureCache textures;
  GlMesh streamedWorld;
  GlMesh streamedQuads;
};

}  // namespace pluvenna
