// The island's level ground. A vertex's alpha is 1 on grass and 0 on sand or stone.

uniform sampler2D _Paint;   // Red: sunlight. Green: trails. Blue: lushness.
uniform sampler2D _Detail;  // Red: blades. Green: daisies. Blue: grains.

VARYING vec4 vColor;
VARYING vec4 vUv;
VARYING vec3 vLight;

#ifdef VERTEX
// The detail is laid on as the camera sees the ground, so its blades seem to stand upright on any slope.
const vec3 kCameraUp = vec3(0.0, 0.94, 0.342);
const float kDetailSize = 3.4;

void main() {
  vec3 position = WorldPosition();
  vColor = aColor;
  vUv = vec4(aUv, vec2(position.x, -dot(position, kCameraUp)) / kDetailSize);
  vLight = Light(WorldNormal());
  gl_Position = Project(position);
}
#else
const vec3 kTrail = vec3(0.965, 0.87, 0.66);
const vec3 kLush = vec3(0.90, 0.96, 0.93);
const vec3 kShade = vec3(0.58, 0.72, 0.84);
const vec3 kBareShade = vec3(0.78, 0.72, 0.82);

void main() {
  vec3 paint = texture(_Paint, vUv.xy).rgb;
  vec3 detail = texture(_Detail, vUv.zw).rgb;
  float trail = smoothstep(0.48, 0.52, paint.g - detail.r * 0.12);
  float grass = vColor.a * (1.0 - trail);

  vec3 color = vColor.rgb * (1.065 - paint.b * 0.11);
  color *= mix(vec3(1.0), kLush, smoothstep(0.56, 0.59, paint.b + detail.r * 0.04) * 0.9 * vColor.a);
  color *= mix(vec3(1.0), kLush * kLush, detail.r * vColor.a);
  color = mix(color, kTrail * (0.86 + paint.g * 0.16), trail);
  color *= 1.0 - detail.b * (1.0 - grass) * vec3(0.08, 0.11, 0.14);
  vec3 daisy = vec3(1.0, 1.0 - detail.r * 0.15, 0.96 - detail.r * 0.65);
  color = mix(color, daisy, detail.g * grass * smoothstep(0.62, 0.68, paint.b));

  vec3 shade = mix(kBareShade, kShade, grass);
  fragColor = vec4(color * mix(shade, vec3(1.0), paint.r) * vLight, 1.0);
}
#endif
