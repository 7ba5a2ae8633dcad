// A mesh swollen by "_Width" and set back by "_SetBack", so that only its rim shows, in "_Color".
#include "include/mesh.glsl"

#ifdef VERTEX
uniform float _Width;
uniform float _SetBack;

void main() {
  vec3 world = WorldPosition(position + normal * _Width);
  vec4 behind = ClipPosition(world + normalize(world - _CameraPosition) * _SetBack);
  gl_Position = ClipPosition(world);
  gl_Position.z = behind.z / behind.w * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
out vec4 fragColor;

void main() { fragColor = _Color; }
#endif
