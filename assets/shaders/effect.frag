uniform sampler2D u_Sprite;

in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    o_Color = texture(u_Sprite, v_Uv) * v_Color;
}
