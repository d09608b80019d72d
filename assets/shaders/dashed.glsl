// A line of dashes that creep towards its end.

uniform float _RepeatCount;

VARYING vec4 vColor;
VARYING float vDashes;

#ifdef VERTEX
const float kDashesPerSecond = 1.5;

void main() {
  vColor = aColor * _Color;
  vDashes = aUv.x * max(_RepeatCount, 1.0) - fract(uTime * kDashesPerSecond);
  gl_Position = Project(WorldPosition());
}
#else
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.27, 0.33, abs(fract(vDashes) - 0.5))));
}
#endif
