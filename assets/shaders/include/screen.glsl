// The whole vertex stage of a shader that covers its target, behind everything else.
#include "include/vertex.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = uv;
  gl_Position = vec4(position.xy, 0.99999, 1.0);
}
#endif
