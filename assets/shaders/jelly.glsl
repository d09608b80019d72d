// The slimes and their props. Light seeps through jelly, so its shade is a deeper tone of its own colour
// and its lower edge glows. A vertex's u says how glossy it is, and its v how far it ignores the light.

VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec4 vShine;  // The highlight's colour, and its strength.

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  vec4 color = aColor * _Color;
  vNormal = WorldNormal();
  vToEye = normalize(uEye - position);

  // They glow a little, so they stay the stars of the show when a birth or a skill dims the island.
  vec3 daylight = mix(Light(vec3(0.0, 1.0, 0.0)), vec3(1.0), 0.85);
  float sun = smoothstep(-0.55, 0.75, dot(vNormal, uSunDirection));
  vec3 shade = color.rgb * mix(vec3(0.86, 0.82, 0.92), color.rgb, 0.38) * 0.9;
  vec3 lit = mix(shade, color.rgb, sun);
  float edge = 1.0 - max(dot(vNormal, vToEye), 0.0);
  float seep = edge * edge * aUv.x * (0.34 + 0.34 * (1.0 - sun));
  lit = mix(lit, sqrt(color.rgb) * 1.04, seep);

  vColor = vec4(Fogged(mix(lit * daylight, color.rgb * mix(daylight, vec3(1.0), 0.5), aUv.y), position), color.a);
  vShine = vec4(daylight * 1.05, aUv.x);
  gl_Position = Project(position);
}
#else
void main() {
  // The highlight sits farther towards the sun than it should, which keeps it off the face.
  float facing = dot(normalize(vNormal), normalize(vToEye * 0.25 + uSunDirection));
  float highlight = smoothstep(0.976, 0.984, facing) * 0.62 + smoothstep(0.78, 1.0, facing) * 0.16;
  fragColor = vec4(mix(vColor.rgb, vShine.rgb, highlight * vShine.a), vColor.a);
}
#endif
