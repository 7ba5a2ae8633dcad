// Plain-woven cloth, dyed by "_MainTex", with the design "_Pattern" printed faintly on it. The
// vertex colours hold the shade of the hoop.
#include "include/mesh.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _Pattern;

const float kThreadsAcross = 104.0;
const float kPrintStrength = 0.2;

VARYING vec2 vUv;
VARYING vec3 vShade;

#ifdef VERTEX
void main() {
  vUv = uv;
  vShade = color.rgb;
  gl_Position = ClipPosition(WorldPosition(position));
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
  vec2 threads = vUv * kThreadsAcross;
  vec2 cell = floor(threads);
  vec2 within = (threads - cell) * 2.0 - 1.0;
  // Warp and weft take turns on top, and no two threads are quite the same shade.
  bool warp = fract((cell.x + cell.y) * 0.5) < 0.25;
  vec2 thread = warp ? vec2(within.x, cell.x) : vec2(within.y, cell.y);
  float weave = 1.06 - 0.11 * thread.x * thread.x - 0.03 * fract(thread.y * thread.y * 0.618);

  vec4 pattern = texture(_Pattern, vUv);
  vec3 dye = mix(texture(_MainTex, vUv).rgb, pattern.rgb, pattern.a * kPrintStrength);
  fragColor = vec4(dye * weave * vShade, 1.0);
}
#endif
