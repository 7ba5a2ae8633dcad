// Stocking stitch all over the screen, knitted to the chart in "_MainTex": one pixel to a stitch.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _ScreenSize;
out vec4 fragColor;

const vec2 kChartSize = vec2(64.0, 96.0);
const float kStitchAspect = 1.2;

void main() {
  float columns = kChartSize.y * _ScreenSize.x / (_ScreenSize.y * kStitchAspect);
  float x = (vUv.x - 0.5) * columns + 0.5 * kChartSize.x + 0.5;
  // A stitch is a V: two legs that rise from its middle.
  float outward = abs(2.0 * fract(x) - 1.0);
  float y = vUv.y * kChartSize.y - 0.9 * outward + 0.45;
  vec2 stitch = vec2(mod(x, kChartSize.x), clamp(y, 0.0, kChartSize.y - 1.0));
  vec3 wool = texelFetch(_MainTex, ivec2(stitch), 0).rgb;

  float up = fract(y);
  float leg = 16.0 * up * (1.0 - up) * outward * (1.0 - outward);
  fragColor = vec4(wool * mix(vec3(0.945, 0.93, 0.935), vec3(1.012), sqrt(leg)), 1.0);
}
#endif
