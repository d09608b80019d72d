// A curtain of northern lights: u runs along it and v up it. It waves, and its folds drift sideways.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  position.y += 7.0 * sin(aUv.x * 21.0 + uTime * 0.9) + 3.0 * sin(aUv.x * 47.0 - uTime * 1.4);
  position.x += 22.0 * aUv.y;
  vColor = aColor * _Color;
  vColor.a *= smoothstep(0.0, 0.15, min(aUv.x, 1.0 - aUv.x));
  vUv = aUv;
  gl_Position = Project(position);
}
#else
void main() {
  float folds = 0.75 + 0.25 * sin(vUv.x * 170.0 + uTime * 1.7) * sin(vUv.x * 61.0 - uTime);
  float fade = smoothstep(0.0, 0.14, vUv.y) * (1.0 - vUv.y) * (1.0 - vUv.y);
  fragColor = vec4(vColor.rgb, vColor.a * folds * fade * 1.4);
}
#endif
