// Vertex colours under a clear coat: the sun's highlight and a bright rim.

VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
  vec3 position = WorldPosition();
  vec4 color = aColor * _Color;
  vNormal = WorldNormal();
  vToEye = normalize(uEye - position);
  vColor = vec4(Fogged(color.rgb * Light(vNormal), position), color.a);
  gl_Position = Project(position);
}
#else
void main() {
  vec3 normal = normalize(vNormal);
  float highlight = smoothstep(0.955, 0.99, dot(normal, normalize(vToEye + uSunDirection)));
  float edge = 1.0 - abs(dot(normal, vToEye));
  float shine = highlight * 0.55 + edge * edge * edge * 0.3;
  fragColor = vec4(mix(vColor.rgb, uAmbient + uAmbientSky * 0.5 + uSunColor, shine), vColor.a);
}
#endif
