// The look of something disabled: a cool grey of about the same lightness.
vec4 Greyed(vec4 color, float amount) {
    float light = dot(color.rgb, vec3(0.3, 0.55, 0.15));
    return vec4(mix(color.rgb, light * vec3(0.72, 0.75, 0.86), amount), color.a);
}
