// A contact shadow: a quad that fades from its middle to the circle inside it.

VARYING vec4 vColor;
VARYING vec2 vFromCenter;

#ifdef VERTEX
// Enough to stay above gently sloping ground.
const float kLead = 0.1;

void main() {
  vColor = aColor;
  vFromCenter = aUv * 2.0 - 1.0;
  gl_Position = ProjectAhead(WorldPosition(), kLead);
}
#else
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.25, 1.0, dot(vFromCenter, vFromCenter))));
}
#endif
