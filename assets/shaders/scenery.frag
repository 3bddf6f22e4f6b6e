uniform vec4 u_FromPixels;  // scale and offset that take the picture to -1..1
uniform float u_Vignette;

in vec4 v_Color;
out vec4 o_Color;

void main() {
    vec2 fromCenter = gl_FragCoord.xy * u_FromPixels.xy + u_FromPixels.zw;
    o_Color = vec4(v_Color.rgb * (1.0 - dot(fromCenter, fromCenter) * u_Vignette), v_Color.a);
}
