// Owns one OpenGL object. Made and destroyed while its context is current.
#pragma once

#include <utility>

namespace pluvenna {

// Keeps an OpenGL name beside the function that deletes it, and calls that function on
// destruction. Declaring the move constructor rules out copies, so ownership is passed on and not
// shared; a moved-from object holds 0.
class GlObject {
 public:
  static GlObject Buffer();
  static GlObject Framebuffer();
  static GlObject Program();
  static GlObject Renderbuffer();
  static GlObject Shader(unsigned stage);
  static GlObject Texture();
  static GlObject VertexArray();

  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)), release(other.release) {}
  // Taking the argument by value leaves the old name in `other`, whose destructor releases it.
  GlObject& operator=(GlObject other) noexcept {
    std::swap(name, other.name);
    std::swap(release, other.release);
    return *this;
  }
  ~GlObject() {
    if (name) release(name);
  }

  operator unsigned() const { return name; }

 private:
  using Release = void (*)(unsigned);

  GlObject(unsigned name, Release release) : name(name), release(release) {}

  template <auto Generate, auto Delete>
  static GlObject Generated();

  unsigned name;
  Release release;
};

}  // namespace pluvenna
