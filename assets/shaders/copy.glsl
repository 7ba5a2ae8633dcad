// Stretches "_MainTex" over the target.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv); }
#endif
