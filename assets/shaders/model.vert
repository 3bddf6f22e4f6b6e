#include "mesh.glsl"

out vec4 v_Color;
out vec3 v_Normal;
flat out vec3 v_Finish;
flat out vec4 v_Flash;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_ViewProjection * vec4(world, 1.0);
    v_Color = SurfaceColor(world);
    v_Normal = WorldNormal();
    v_Finish = a_Finish.xyz;
    v_Flash = a_Flash;
}
