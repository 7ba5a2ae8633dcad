// For shaders that draw a mesh in the scene. The engine sets these uniforms.
#include "include/vertex.glsl"

uniform mat4 _Model;
uniform mat3 _NormalMatrix;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;

vec3 WorldPosition(vec3 local) { return (_Model * vec4(local, 1.0)).xyz; }
vec3 WorldNormal(vec3 local) { return normalize(_NormalMatrix * local); }
vec4 ClipPosition(vec3 world) { return _ViewProjection * vec4(world, 1.0); }
