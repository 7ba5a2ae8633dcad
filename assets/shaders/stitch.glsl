// Embroidery floss for a LineRenderer. Each quad holds one round-ended stitch and its shadow.
#include "include/mesh.glsl"
#include "include/light.glsl"

// How much of the quad's width the floss takes. mini_game_template.cpp widens its lines to match.
const float kCore = 0.72;
// Longer than any stitch, in half widths: this is the yarn on its way to the ball.
const float kYarnLength = 22.0;

// Along the stitch from its middle, and across it, in half widths; then half its length.
VARYING vec3 vPlace;
// The light that falls along the stitch and across it, and its gloss.
VARYING vec3 vLight;
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
  float halfLength = length(normal);
  vec2 along = normalize(normal.xy);
  vPlace = vec3((uv * 2.0 - 1.0) * vec2(halfLength, 1.0), halfLength);

  // Floss shines most where it lies square to the light, which sets neighbouring shapes apart.
  float towardLight = dot(along, kToLight.xy);
  vLight = vec3(towardLight, dot(vec2(-along.y, along.x), kToLight.xy),
                1.0 - 1.1 * towardLight * towardLight);
  vColor = color.rgb;
  gl_Position = ClipPosition(position);
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
  bool yarn = vPlace.z > kYarnLength;
  float core = yarn ? 1.0 : kCore;
  float away = length(vec2(max(abs(vPlace.x) - vPlace.z + 1.0, 0.0), vPlace.y));
  float across = vPlace.y / core;
  // A stitch arches from one needle hole to the other.
  float along = yarn ? 0.0 : vPlace.x / max(vPlace.z, 3.0);
  float crown = max(1.0 - across * across, 0.0);
  float arch = 1.0 - along * along;
  float twist = abs(fract(vPlace.x * 0.42 + across * 0.4) * 2.0 - 1.0);

  float exposure = 0.3 + 0.27 * crown + 0.25 * arch + 0.2 * twist +
                   0.22 * across * vLight.y + 0.2 * along * vLight.x;
  vec3 floss = Lit(vColor, min(exposure, 1.0)) +
               (0.09 + 0.16 * vColor) * vLight.z * crown * crown * arch * arch * twist;

  float cover = clamp((core - away) * 3.2 + 0.6, 0.0, 1.0);
  float shadow = 0.75 * max(1.0 - away, 0.0);
  fragColor = vec4(mix(vColor * kShade * 0.8, floss, cover), max(cover, shadow));
}
#endif
