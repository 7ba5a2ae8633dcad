// Particles and contact shadows. uv runs from -1 to 1, and the normal holds the SoftShape.
#include "include/mesh.glsl"

VARYING vec3 vPlaceAndShape;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vPlaceAndShape = vec3(uv, normal.x);
  vColor = color;
  gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
  vec2 place = abs(vPlaceAndShape.xy);
  float shape = vPlaceAndShape.z;
  float inside = max(1.0 - dot(place, place), 0.0);

  float dotCover = min(inside * 3.0, 1.0);
  float sparkleCover = clamp((1.1 - sqrt(place.x) - sqrt(place.y)) * 7.0, 0.0, 1.0);
  float shadowCover = inside * inside;
  float cover = shape < 0.5 ? 1.0 : shape < 1.5 ? dotCover : shape < 2.5 ? sparkleCover : shadowCover;
  fragColor = vec4(vColor.rgb, vColor.a * cover);
}
#endif
