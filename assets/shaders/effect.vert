layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;  // premultiplied; no alpha means that it adds light

uniform mat4 u_ViewProjection;

out vec2 v_Uv;
out vec4 v_Color;

void main() {
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = a_Color;
}
