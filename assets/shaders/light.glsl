uniform vec3 u_ToLight;
uniform vec3 u_KeyColor;
uniform vec3 u_SkyColor;
uniform vec3 u_GroundColor;

// The key light wraps a little way round, so that toys have soft, coloured shadow sides.
vec3 Diffuse(vec3 normal) {
    float key = smoothstep(-0.25, 0.9, dot(normal, u_ToLight));
    return mix(u_GroundColor, u_SkyColor, normal.y * 0.5 + 0.5) + u_KeyColor * key;
}
