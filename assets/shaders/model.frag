#include "light.glsl"

uniform vec3 u_ToEye;
uniform vec3 u_Halfway;
uniform vec3 u_ToRim;
uniform vec3 u_RimColor;

in vec4 v_Color;
in vec3 v_Normal;
flat in vec3 v_Finish;
flat in vec4 v_Flash;
out vec4 o_Color;

void main() {
    vec3 normal = normalize(v_Normal);
    float facing = clamp(dot(normal, u_ToEye), 0.0, 1.0);
    float edge = (1.0 - facing) * (1.0 - facing);

    // What moves also catches light from the viewer's side, which lifts it off the scenery.
    vec3 color = v_Color.rgb * (Diffuse(normal) + 0.06 + facing * 0.07);
    color += u_RimColor * (v_Color.rgb * 0.6 + 0.4) * edge * smoothstep(-0.1, 0.8, dot(normal, u_ToRim));
    float highlight = dot(normal, u_Halfway);
    float sheen = smoothstep(0.75, 1.0, highlight);
    color += v_Finish.y * (sheen * sheen * 0.22 + smoothstep(0.972, 0.988, highlight) * v_Finish.y * 0.55);

    // What glows burns paler towards its core.
    float core = facing * facing * facing;
    vec3 glow = v_Color.rgb + core * core * 0.3 * max(v_Color.r, max(v_Color.g, v_Color.b));
    color = mix(color, glow, v_Finish.x);
    // A hit lights the outline and only tints the middle, so that a fighter under fire keeps its own colours.
    color = mix(color, v_Flash.rgb + edge * 0.35, v_Flash.a * (0.3 + 0.7 * edge));

    // Added light thins out towards the silhouette, which turns a plain ball into a halo.
    float alpha = v_Color.a * mix(1.0, facing * facing, v_Finish.z);
    o_Color = vec4(color * alpha, alpha * (1.0 - v_Finish.z));
}
