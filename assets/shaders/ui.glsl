// Sprites and lettering, in screen pixels. The result is premultiplied.

VARYING vec2 vUv;
flat VARYING vec4 vColor;
// x: draw only the picture's silhouette. y: the picture is not premultiplied yet.
flat VARYING vec2 vSwitches;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform vec2 screenSize;

void main() {
  vUv = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  vSwitches = normal.xy;
  gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;

out vec4 fragColor;

void main() {
  vec4 texel = texture(picture, vUv);
  texel.rgb *= mix(1.0, texel.a, vSwitches.y);
  fragColor = mix(texel, texel.aaaa, vSwitches.x) * vColor;
}
#endif
