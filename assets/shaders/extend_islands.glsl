// Copies "_MainTex", carrying its paint "_OffsetUV" pixels beyond the islands in "_UVIslands".
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _UVIslands;
uniform vec2 _TexelSize;
uniform float _OffsetUV;
out vec4 fragColor;

// The pixel itself, then the nearer neighbours before the diagonal ones.
const vec2 kWays[9] = vec2[](vec2(0, 0), vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1),
                             vec2(1, 1), vec2(-1, 1), vec2(1, -1), vec2(-1, -1));

void main() {
  vec2 source = vUv;
  for (int i = 0; i < kWays.length(); ++i) {
    vec2 neighbour = vUv + kWays[i] * _TexelSize * _OffsetUV;
    if (textureLod(_UVIslands, neighbour, 0.0).a > 0.5) {
      source = neighbour;
      break;
    }
  }
  fragColor = textureLod(_MainTex, source, 0.0);
}
#endif
