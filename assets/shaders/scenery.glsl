// Matte vertex colours, like "lit", for things that sway in the wind by uv.x and glow by uv.y.

VARYING vec3 vColor;

#ifdef VERTEX
// The warm light that ground and sea throw back on walls, which keeps white paint from looking grey.
const vec3 kBounce = vec3(0.125, 0.11, 0.08);

void main() {
  vec3 position = WorldPosition();
  float phase = position.x * 0.45 + position.z * 0.3;
  position.x += aUv.x * (sin(uTime * 1.3 - phase) + 0.35 * sin(uTime * 2.9 - phase * 3.0));
  vec3 glow = vec3(1.03 + 0.07 * sin(uTime * 1.7 + phase * 2.0));
  vec3 normal = WorldNormal();
  vec3 light = Light(normal) * (1.0 + kBounce * (1.0 - max(normal.y, 0.0)));
  vColor = Fogged(aColor.rgb * mix(light, glow, aUv.y), position);
  gl_Position = Project(position);
}
#else
void main() {
  ClearTheView();
  fragColor = vec4(vColor, 1.0);
}
#endif
