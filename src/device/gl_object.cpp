/*
 * Creates OpenGL objects and pairs them with the call that frees them, through Generated for the
 * kinds that OpenGL makes and deletes in arrays.
 */
#include "device/gl_object.h"

#include <GLES3/gl3.h>

namespace pluvenna {

template <auto Generate, auto Delete>
GlObject GlObject::Generated() {
  GLuint generated = 0;
  Generate(1, &generated);
  // Delete is a template argument so that the lambda captures nothing and converts to a plain
  // function pointer.
  return {generated, [](GLuint doomed) { Delete(1, &doomed); }};
}

GlObject GlObject::Buffer() { return Generated<glGenBuffers, glDeleteBuffers>(); }
GlObject GlObject::Framebuffer() { return Generated<glGenFramebuffers, glDeleteFramebuffers>(); }
GlObject GlObject::Program() { return {glCreateProgram(), glDeleteProgram}; }
GlObject GlObject::Renderbuffer() { return Generated<glGenRenderbuffers, glDeleteRenderbuffers>(); }
GlObject GlObject::Shader(unsigned stage) { return {glCreateShader(stage), glDeleteShader}; }
GlObject GlObject::Texture() { return Generated<glGenTextures, glDeleteTextures>(); }
GlObject GlObject::VertexArray() { return Generated<glGenVertexArrays, glDeleteVertexArrays>(); }

}  // namespace pluvenna
