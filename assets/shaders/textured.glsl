// "_MainTex" times vertex colours and "_Color", unlit.
#include "include/mesh.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = uv;
  vColor = color * _Color;
  gl_Position = ClipPosition(WorldPosition(position));
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#endif
