// The painted backdrop. A vertex's alpha is how much of its colour shows through the fog. Clouds start at
// the x in uv.x and drift at the speed in uv.y.

uniform float _DriftSpan;  // The width after which a cloud comes round again.

VARYING vec3 vColor;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  position.x += (fract((aUv.x + aUv.y * uTime) / _DriftSpan + 0.5) - 0.5) * _DriftSpan - aUv.x;
  vColor = mix(uFogColor, aColor.rgb * min(Light(vec3(0.0, 1.0, 0.0)), 1.0), aColor.a);
  gl_Position = Project(position);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
