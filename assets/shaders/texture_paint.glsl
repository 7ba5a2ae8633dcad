// Draws a mesh unfolded into its texture coordinates: the paint so far ("_MainTex") with one more
// stamp of the brush, or with "_PrepareUV" the mesh's islands.
#include "include/mesh.glsl"

VARYING vec2 vUv;
VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
  vUv = uv;
  vWorld = WorldPosition(position);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _PrepareUV;
uniform vec4 _PainterPosition;
uniform vec4 _PainterColor;
uniform float _Radius;
uniform float _Hardness;
uniform float _Strength;
out vec4 fragColor;

void main() {
  float fade = max(_Radius * (1.0 - _Hardness), 1e-6);
  float inside = _Radius - distance(vWorld, _PainterPosition.xyz);
  float cover = clamp(smoothstep(0.0, fade, inside) * _Strength * _PainterColor.a, 0.0, 1.0);
  vec4 painted = mix(texture(_MainTex, vUv), vec4(_PainterColor.rgb, 1.0), cover);
  fragColor = _PrepareUV > 0.0 ? vec4(1.0) : painted;
}
#endif
