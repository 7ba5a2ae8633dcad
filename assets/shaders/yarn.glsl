// Plied wool in "_Color". u counts turns and v counts strands; a vertex's alpha is how much light
// reaches it. "_Reveal" uses the yarn up: its width and height shrink by the powers in "_Shrink".
#include "include/mesh.glsl"
#include "include/light.glsl"

VARYING vec2 vStrand;
VARYING vec3 vDye;
VARYING vec2 vExposureAndOpenness;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Reveal;
uniform vec2 _Shrink;

void main() {
  vec2 scale = pow(vec2(clamp(1.0 - _Reveal, 1e-6, 1.0)), _Shrink);
  // Strands keep their thickness, so fewer are left. They climb by one with each turn.
  vStrand = vec2(uv.x, uv.y * scale.y + uv.x);
  vDye = color.rgb * _Color.rgb;
  vExposureAndOpenness = vec2(Exposure(WorldNormal(normal)), color.a);
  gl_Position = ClipPosition(WorldPosition(position * scale.xyx));
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

const float kPliesInATurn = 21.0;

// 0 at whole numbers and 1 halfway between.
float Ridge(float x) {
  float across = fract(x);
  return 4.0 * across * (1.0 - across);
}

void main() {
  float across = fract(vStrand.y);
  float ply = vStrand.x * kPliesInATurn - across * 1.15 + floor(vStrand.y) * 0.37;
  // Detail fades out where it would be finer than the pixels.
  vec2 sharpness = clamp(1.25 - 2.2 * fwidth(vStrand.yx * vec2(1.0, kPliesInATurn)), 0.0, 1.0);
  float strandRidge = mix(0.7, Ridge(across), sharpness.x);
  float plyRidge = mix(0.7, Ridge(ply), sharpness.x * sharpness.y);
  float fibre = (Ridge(ply * 3.0 - across) - 0.67) * sharpness.y * sharpness.y * sharpness.x;

  float height = strandRidge * (0.55 + 0.45 * plyRidge) + 0.07 * fibre;
  float exposure = vExposureAndOpenness.x + (across - 0.5) * 0.4 * sharpness.x;
  float openness = min(0.3 + 0.85 * height, 1.0) * vExposureAndOpenness.y;

  // Light that bounces in the grooves is dyed twice, so they deepen without turning grey.
  vec3 deep = vDye * (0.42 + 0.26 * vDye);
  vec3 lit = Lit(mix(deep, vDye, openness), clamp(0.2 + exposure * 0.9, 0.0, 1.0));
  fragColor = vec4(lit + 0.11 * height * height * exposure * openness, 1.0);
}
#endif
