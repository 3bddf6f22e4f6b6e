#include "mesh.glsl"
#include "light.glsl"

uniform vec3 u_FogColor;
uniform float u_FogDensity;

out vec4 v_Color;

// Scenery covers the whole screen, so it is lit at its corners and costs next to nothing a pixel.
void main() {
    vec3 world = WorldPosition();
    gl_Position = u_ViewProjection * vec4(world, 1.0);
    vec4 surface = SurfaceColor(world);
    vec3 color = surface.rgb * mix(Diffuse(WorldNormal()), vec3(1.0), a_Finish.x);
    float fog = clamp(-world.y * u_FogDensity, 0.0, 1.0);
    color = mix(color, u_FogColor, fog * (1.0 - a_Finish.x));
    v_Color = vec4(color * surface.a, surface.a * (1.0 - a_Finish.z));
}
