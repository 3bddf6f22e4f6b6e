// All colours are premultiplied.
uniform sampler2D uTexture;

in highp vec2 vUv;
flat in vec4 vTint;
flat in float vGrey;
#if defined(PANEL) || defined(PLAIN)
in vec4 vFace;
flat in vec4 vLip;
flat in vec4 vEdge;
flat in highp vec4 vShape;
flat in highp vec4 vFinish;
#endif

out vec4 outColor;

#include "flat.glsl"

#ifdef PANEL
const float RIM_WIDTH = 5.0;
const float SHADOW_DARKNESS = 0.45;

highp float DistanceToBox(highp vec2 point, highp vec2 halfSize, highp float radius) {
    highp vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Cover(highp float away) {
    return clamp(0.5 - away * vFinish.w, 0.0, 1.0);
}

vec4 Panel() {
    highp float outline = vShape.w, lip = vFinish.x, gloss = vFinish.y, shadow = vFinish.z;
    highp float toEdge = DistanceToBox(vUv, vShape.xy, vShape.z);
    highp float toBody = toEdge + outline;
    highp float toFace = max(toBody, DistanceToBox(vUv - vec2(0.0, lip), vShape.xy, vShape.z) + outline);

    // A light rim along the top makes the panel stand out; a dark one sinks it.
    float height = clamp(0.5 + 0.5 * vUv.y / vShape.y, 0.0, 1.0);
    float rim = (1.0 - Cover(toFace + RIM_WIDTH)) * height * height * abs(gloss);
    vec4 face = vec4(mix(vFace.rgb, vec3(step(0.0, gloss) * vFace.a), rim), vFace.a);

    float whole = Cover(toEdge), body = Cover(toBody), top = Cover(toFace);
    vec4 color = face * top + vLip * (body - top) + vEdge * (whole - body);
    highp float toShadow = DistanceToBox(vUv + vec2(0.0, shadow * 0.5), vShape.xy, vShape.z);
    float shade = clamp((shadow - toShadow) / (shadow * 1.5 + 0.001), 0.0, 1.0) * step(0.001, shadow);
    color.a += shade * shade * SHADOW_DARKNESS * vTint.a * (1.0 - whole);
    return color;
}
#endif

void main() {
#if defined(PICTURE)
    outColor = Greyed(texture(uTexture, vUv, -0.5) * vTint, vGrey);
#elif defined(GLYPH)
    outColor = vTint * texture(uTexture, vUv).r;
#elif defined(PANEL)
    outColor = Panel();
#else
    outColor = vFace;
#endif
}
