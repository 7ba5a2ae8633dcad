// A screen effect that blurs over "_Size" pixels of its half-size picture.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _Size;
out vec4 fragColor;

const int kTaps = 16;
// Turning by the golden angle spreads the taps evenly over a disc.
const mat2 kTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);

void main() {
  vec4 sum = vec4(0.0);
  vec2 way = vec2(_Size, 0.0);
  for (int i = 0; i < kTaps; ++i) {
    sum += textureLod(_MainTex, vUv + way * _TexelSize * sqrt((float(i) + 0.5) / float(kTaps)), 0.0);
    way = kTurn * way;
  }
  fragColor = sum / float(kTaps);
}
#endif
