// Put in front of every shader. A shader is one file with both of its stages (see lit.glsl):
//
//   VARYING vec4 vColor;
//   #ifdef VERTEX
//   void main() { ... }
//   #else
//   void main() { fragColor = ...; }
//   #endif
//
// A uniform whose name starts with an underscore takes the material's property of that name. One that is
// not set reads as zero, or as white when it is a texture. Colours have straight alpha.

precision highp float;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;  // Seconds of game time.

uniform vec3 uSunDirection;  // Towards the sun.
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uAmbientSky;
uniform vec3 uFogColor;
uniform vec2 uFogRange;

// The weather's factors for the colours of the backdrop; white on a fine day.
uniform vec3 uSkyTint;
uniform vec3 uCloudTint;
uniform vec3 uMountainTint;
uniform vec3 uSeaTint;

// The material's "_Color", white unless set, times the renderer's tint.
uniform vec4 _Color;

// The clearing around a followed thing (engine/graphics/clearing.h). Its middle in the picture's pixels and
// the depth of that middle; its radius in pixels and in units of the world; how far it has faded in, where 0
// is off; and the side of a cell of the dither in pixels.
uniform vec3 uClearingMiddle;
uniform vec2 uClearingRadius;
uniform float uClearingStrength;
uniform float uDitherCell;

// The soft light that falls on a surface. By day it is very nearly 1 on level ground.
vec3 Light(vec3 normal) {
  const float wrap = 0.45;
  float sun = max((dot(normal, uSunDirection) + wrap) / (1.0 + wrap), 0.0);
  return uAmbient + uAmbientSky * (0.42 + 0.10 * normal.y) + uSunColor * sun;
}

// From 0 in clear air to 1 where only the fog shows.
float FogAmount(vec3 position) { return smoothstep(uFogRange.x, uFogRange.y, distance(position, uEye)); }

// What the far distance fades into.
vec3 Haze() { return uFogColor * uSkyTint; }

vec3 Fogged(vec3 color, vec3 position) { return mix(color, Haze(), FogAmount(position)); }

// Textures are stored with their colour multiplied by their alpha, which this undoes. For an opaque one,
// texture() gives the same.
vec4 Texel(sampler2D image, vec2 uv) {
  vec4 texel = texture(image, uv);
  return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

#ifdef VERTEX

#define VARYING out

// Combined, skinned and particle meshes arrive in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }

vec3 WorldNormal() {
  vec3 normal = uNormalMatrix * aNormal;
  return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

vec4 Project(vec3 position) { return uViewProjection * vec4(position, 1.0); }

// Lands on the same pixel, but in front of whatever is less than `lead` nearer to the eye.
vec4 ProjectAhead(vec3 position, float lead) { return Project(position + normalize(uEye - position) * lead); }

#else

#define VARYING in

out vec4 fragColor;

// From 0 to 1 over a tile of 4 x 4 cells, in the order that spreads any share of them most evenly.
float DitherThreshold(vec2 pixel) {
  ivec2 cell = ivec2(floor(pixel / uDitherCell));
  ivec2 fine = cell & 1;
  ivec2 coarse = (cell >> 1) & 1;
  int rank = ((fine.x ^ fine.y) << 3 | fine.y << 2) | ((coarse.x ^ coarse.y) << 1 | coarse.y);
  return (float(rank) + 0.5) / 16.0;
}

// At the middle of the clearing this share of what stands in front is left out; so the followed thing shows
// through a fine screen, and what stands in front still reads as what it is.
const float kMostThinned = 0.75;

// Leaves out this pixel when the clearing thins it. A shader of scenery calls it first. It does nothing unless
// the picture has a clearing, for which the device compiles the shader again with CLEARING defined.
void ClearTheView() {
#ifdef CLEARING
  if (uClearingStrength <= 0.0) return;
  // Depth is in units of the world. What stands just before the middle thins a little, so that there is no
  // seam across a thing that reaches past it, and what stands half the radius before it thins fully.
  float nearer = uClearingMiddle.z - 1.0 / gl_FragCoord.w;
  float inFront = smoothstep(0.05, 0.5, nearer / uClearingRadius.y);
  float inside = 1.0 - smoothstep(0.6, 1.0, distance(gl_FragCoord.xy, uClearingMiddle.xy) / uClearingRadius.x);
  if (uClearingStrength * kMostThinned * inFront * inside > DitherThreshold(gl_FragCoord.xy)) discard;
#endif
}

#endif
