// The interface's quads. Unlike the world's shaders, it works with colour multiplied by alpha throughout.

uniform sampler2D _MainTex;

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv;
  gl_Position = Project(aPosition);
}
#else
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#endif
