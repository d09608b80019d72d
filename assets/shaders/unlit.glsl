// Vertex colours as they are, untouched by light and fog.

uniform float _Lead;  // Lets an overlay win against the surface that it lies on.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor * _Color;
  gl_Position = ProjectAhead(WorldPosition(), _Lead);
}
#else
void main() { fragColor = vColor; }
#endif
