// Matte vertex colours. Lit and fogged at the vertices, which leaves the pixels nothing to do.

uniform float _Emission;  // From 0 to 1: how much of the colour shows whatever the light.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  vec4 color = aColor * _Color;
  vColor = vec4(Fogged(color.rgb * mix(Light(WorldNormal()), vec3(1.0), _Emission), position), color.a);
  gl_Position = Project(position);
}
#else
void main() {
  ClearTheView();
  fragColor = vColor;
}
#endif
