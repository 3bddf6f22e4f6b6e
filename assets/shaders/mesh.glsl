layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Finish;  // glow, gloss, additive, pulse
layout(location = 4) in vec4 a_Row0;
layout(location = 5) in vec4 a_Row1;
layout(location = 6) in vec4 a_Row2;
layout(location = 7) in vec4 a_Tint;
layout(location = 8) in vec4 a_Flash;

uniform mat4 u_ViewProjection;
uniform float u_Time;

vec3 WorldPosition() {
    return vec4(a_Position, 1.0) * mat3x4(a_Row0, a_Row1, a_Row2);
}

vec3 WorldNormal() {
    vec3 squaredScale = a_Row0.xyz * a_Row0.xyz + a_Row1.xyz * a_Row1.xyz + a_Row2.xyz * a_Row2.xyz;
    return normalize((a_Normal / max(squaredScale, 1e-8)) * mat3(a_Row0.xyz, a_Row1.xyz, a_Row2.xyz));
}

vec4 SurfaceColor(vec3 world) {
    float wave = abs(fract(u_Time * 0.45 + world.x * 0.17 + world.z * 0.23) * 2.0 - 1.0);
    vec4 color = a_Color * a_Tint;
    return vec4(color.rgb * (1.0 + a_Finish.w * (wave * 0.4 - 0.28)), color.a);
}
