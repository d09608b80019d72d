// Vertex colours that shine by themselves, whatever the scene's light: just enough shading to show their
// form, and a pale rim.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  vec3 normal = WorldNormal();
  vec4 color = aColor * _Color;
  vec3 shade = mix(vec3(0.88, 0.84, 0.96), vec3(1.04), 0.5 + 0.5 * dot(normal, uSunDirection));
  float edge = 1.0 - abs(dot(normal, normalize(uEye - position)));
  vColor = vec4(mix(color.rgb * shade, vec3(1.0), 0.3 * edge * edge), color.a);
  gl_Position = Project(position);
}
#else
void main() {
  ClearTheView();
  fragColor = vColor;
}
#endif
