// Vertex colours times "_Color" under the soft light. "_Gloss" adds a varnish; "_Glow" lifts a
// surface out of the shade, and at 1 leaves it unlit.
#include "include/mesh.glsl"
#include "include/light.glsl"

uniform vec4 _Color;
uniform float _Gloss;
uniform float _Glow;

VARYING vec3 vNormal;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vNormal = WorldNormal(normal);
  vColor = color * _Color;
  gl_Position = ClipPosition(WorldPosition(position));
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
  vec3 n = normalize(vNormal);
  vec3 lit = Lit(vColor.rgb, Exposure(n)) + Sheen(n) * (0.04 + 0.3 * _Gloss);
  fragColor = vec4(mix(lit, vColor.rgb, _Glow), vColor.a);
}
#endif
