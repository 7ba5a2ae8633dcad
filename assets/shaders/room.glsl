// Everything in the room: painted wood, felt and knitting, in one shader so that it is compiled
// once. A vertex's alpha is its finish: 1 plain, 0.5 glowing, 0 printed with "_MainTex". A plain
// surface's uv counts stitches from 2 upward; a print has "_Stitches" to its width.
#include "include/mesh.glsl"
#include "include/light.glsl"

uniform sampler2D _MainTex;
uniform float _Stitches;

VARYING vec2 vUv;
// The light is soft enough to be worked out at the vertices.
VARYING vec4 vLit;

#ifdef VERTEX
// Indoors, light bounces: nothing is as dark as it would be in the open.
const float kBounce = 0.38;

// A second light, from the right, keeps the left-hand walls out of the gloom.
const vec3 kFill = vec3(-0.22, 0.12, 0.0);

void main() {
  vec3 world = WorldPosition(position);
  vec3 n = WorldNormal(normal);
  float facing = abs(dot(n, normalize(_CameraPosition - world)));
  float exposure = mix(kBounce, 1.0, Exposure(normalize(n + kFill * facing))) * mix(0.72, 1.0, smoothstep(0.0, 0.6, facing));
  // Less of it reaches the foot of whatever stands on the floor.
  exposure *= 1.0 - 0.45 * (1.0 - max(n.y, 0.0)) * (1.0 - smoothstep(0.0, 0.5, abs(world.y)));
  bool glows = abs(color.a - 0.5) < 0.25;
  vLit = vec4(glows ? color.rgb : Lit(color.rgb, exposure), color.a);
  vUv = uv;
  gl_Position = ClipPosition(world);
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
  bool printed = vLit.a < 0.25;
  vec2 stitch = printed ? vUv * _Stitches : vUv * step(1.5, vUv.y);
  // Columns of little Vs, which fade before they are small enough to shimmer.
  float across = abs(fract(stitch.x) - 0.5) * 2.0;
  float along = abs(fract(stitch.y - across * 0.6) - 0.5) * 2.0;
  float groove = max(along * along, across * across * across) - 0.45;
  float size = fwidth(stitch.x) + fwidth(stitch.y);
  float relief = size > 0.0 ? 0.2 * clamp(1.5 - 1.6 * size, 0.0, 1.0) : 0.0;
  vec3 paint = printed ? texture(_MainTex, vUv).rgb : vec3(1.0);
  fragColor = vec4(vLit.rgb * paint * (1.0 - relief * groove), 1.0);
}
#endif
