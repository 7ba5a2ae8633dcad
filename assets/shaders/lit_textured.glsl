// "_MainTex" times vertex colours and "_Color" under the soft light.
#include "include/mesh.glsl"
#include "include/light.glsl"

VARYING vec2 vUv;
VARYING vec4 vLight;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vec4 tint = color * _Color;
  vUv = uv;
  vLight = vec4(Lit(tint.rgb, Exposure(WorldNormal(normal))), tint.a);
  gl_Position = ClipPosition(WorldPosition(position));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv) * vLight; }
#endif
