// One of the programs in assets/shaders, compiled, and the ways to hand it its values.
#pragma once

#include <string>
#include <vector>

#include "device/gl_object.h"
#include "engine/graphics/draw_list.h"

namespace pluvenna {

class TextureCache;

class Shader {
 public:
  // Throws a UserError when the file is missing or does not compile. With `clearing`, a shader that calls
  // ClearTheView thins its pixels where the picture's clearing says.
  explicit Shader(const std::string& name, bool clearing = false);

  // Whether it calls ClearTheView.
  bool Thins() const { return thins; }

  // The setters below apply to the shader in use.
  void Use() const;

  void SetViewProjection(const Mat4& matrix) const;
  // `pixels` is the size of the picture being drawn.
  void SetSurroundings(const DrawList& list, glm::ivec2 pixels) const;
  void SetCall(const DrawCall& call, TextureCache& textures) const;

 private:
  // A uniform that takes a material's property.
  struct Slot {
    std::string name;
    int location = 0;
    unsigned type = 0;
  };

  int Locate(const char* uniform) const;
  void SetClearing(const View& view, const Clearing& clearing, glm::ivec2 pixels) const;
  void FindSlots();

  GlObject program = GlObject::Program();
  std::vector<Slot> slots;
  int modelLocation = 0;
  int normalMatrixLocation = 0;
  bool thins = false;
};

}  // namespace pluvenna
