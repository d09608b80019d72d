// A texture times the vertex colours, untouched by light and fog: particles, glows and decals.

uniform sampler2D _MainTex;
uniform float _Lead;  // Keeps a quad from cutting into what it stands on.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vColor = aColor * _Color;
  vUv = aUv;
  gl_Position = ProjectAhead(WorldPosition(), _Lead);
}
#else
void main() { fragColor = Texel(_MainTex, vUv) * vColor; }
#endif
