// The painted backdrop. A vertex's alpha is how much of its colour shows through the fog. Clouds start at
// the x in uv.x and drift at the speed in uv.y.

uniform float _DriftSpan;  // The width after which a cloud comes round again.

VARYING vec3 vColor;

#ifdef VERTEX
const float kBeyondMountains = 300.0;

void main() {
  vec3 position = WorldPosition();
  position.x += (fract((aUv.x + aUv.y * uTime) / _DriftSpan + 0.5) - 0.5) * _DriftSpan - aUv.x;
  vec3 tint = aUv.y > 0.0 ? uCloudTint : position.z < kBeyondMountains ? uMountainTint : uSkyTint;
  vColor = mix(Haze(), aColor.rgb * tint * min(Light(vec3(0.0, 1.0, 0.0)), 1.0), aColor.a);
  gl_Position = Project(position);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
