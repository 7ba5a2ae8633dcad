// The one light of every scene: warm, from above the player's left shoulder. It wraps round soft
// things, and what it misses turns cool, never grey.
const vec3 kToLight = vec3(-0.42, 0.68, -0.60);
const vec3 kSunlight = vec3(1.07, 1.04, 0.99);
const vec3 kShade = vec3(0.56, 0.50, 0.63);
// Halfway between the light and a camera that looks a little downward.
const vec3 kHighlight = vec3(-0.22, 0.54, -0.81);

// From 0 in the shade to 1 facing the light.
float Exposure(vec3 unitNormal) {
  return smoothstep(-0.55, 1.0, dot(unitNormal, kToLight));
}

vec3 Lit(vec3 albedo, float exposure) { return albedo * mix(kShade, kSunlight, exposure); }

float Sheen(vec3 unitNormal) {
  float facing = max(dot(unitNormal, kHighlight), 0.0);
  facing *= facing;
  facing *= facing;
  facing *= facing;
  return facing * facing;
}
