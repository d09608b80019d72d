// The sea, ponds and falls. It is opaque: a vertex brings the colour of the bed and, in uv.x, its distance
// from the shore, which stands in for the depth.

uniform vec4 _WaterColor;
uniform vec4 _BorderColor;
uniform vec4 _Tiling;
uniform vec4 _DistTiling;
uniform vec4 _MoveDirection;
uniform sampler2D _WaterTex;  // Red: nearness to a ripple's crest. Green: glints.
uniform sampler2D _DistTex;   // Three slow swells.
uniform float _TextureVisibility;
uniform float _WaterHeight;    // Only water at this level has waves that roll in.
uniform float _WaterDeep;      // The distance from the shore at which the bed is lost from sight.
uniform float _WaterDepth;     // How much bluer the open sea is than the water near land.
uniform float _WaterMinAlpha;  // How much of the bed the water hides at the shore.
uniform float _BorderWidth;

VARYING vec4 vUv;
VARYING vec4 vBedAndShore;
VARYING vec3 vSurfFogFall;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  bool falls = aNormal.y < 0.5;
  vec2 surface = falls ? vec2(position.x * 9.0, position.y * 1.6 + uTime * 2.6) : position.xz;
  vec2 drift = _MoveDirection.xz * uTime;
  vUv = vec4((surface - drift) * _Tiling.xy, (surface + drift * vec2(-2.0, 2.5)) * _DistTiling.xy);
  vBedAndShore = vec4(aColor.rgb, aUv.x);
  gl_Position = Project(position);
  // Depth, unlike distance, is exact across the sea's huge triangles.
  float fog = (gl_Position.w - uFogRange.x) / (uFogRange.y - uFogRange.x);
  vSurfFogFall = vec3(position.y < _WaterHeight + 0.1 ? 1.0 : 0.0, fog, falls ? 1.0 : 0.0);
}
#else
const vec3 kOpenSea = vec3(0.27, 0.73, 0.89);

void main() {
  vec3 swell = texture(_DistTex, vUv.zw).rgb - 0.5;
  vec2 ripple = texture(_WaterTex, vUv.xy + swell.xy * 0.24).rg;
  float shore = vBedAndShore.w;
  float depth = smoothstep(0.0, _WaterDeep, shore);

  vec3 color = mix(vBedAndShore.rgb, _WaterColor.rgb, mix(_WaterMinAlpha, 1.0, min(depth * 1.3, 1.0)));
  color = mix(color, kOpenSea, depth * depth * depth * (_WaterDepth + swell.z * 0.55 + vSurfFogFall.y * 0.5));

  float crests = smoothstep(0.76, 0.88, ripple.r + swell.x * 0.4);
  crests *= max(0.42 - swell.z * 1.7, 0.0) * _TextureVisibility + vSurfFogFall.z * 0.6;
  float glints = smoothstep(0.84, 0.9, ripple.g + min(swell.y - 0.2, 0.0) * 1.2) * 0.85;

  float edge = shore + (ripple.r - 0.5) * 0.13 + swell.y * 0.2;
  float border = _BorderWidth * (0.55 + vSurfFogFall.x * (0.45 + 0.2 * sin(uTime * 1.1)));
  float foam = 1.0 - smoothstep(border - 0.03, border + 0.03, edge);
  float wave = abs(fract(edge * 1.1 + uTime * 0.175) - 0.5);
  float reach = max(1.0 - edge * 0.6, 0.0) * vSurfFogFall.x;
  float surf = smoothstep(-0.03, 0.03, reach * 0.13 - wave) * reach;

  float white = min(crests + glints + foam + surf, 1.0);
  color = mix(color, _BorderColor.rgb, white) * uSeaTint * Light(vec3(0.0, 1.0, 0.0));
  fragColor = vec4(mix(color, Haze(), smoothstep(-0.12, 1.0, vSurfFogFall.y)), 1.0);
}
#endif
