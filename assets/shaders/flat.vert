layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aTop;
layout(location = 4) in vec4 aBottom;
layout(location = 5) in vec4 aEdge;
layout(location = 6) in vec4 aShape;
layout(location = 7) in vec4 aFinish;
layout(location = 8) in float aGrey;

uniform vec2 uSize;

out highp vec2 vUv;
flat out vec4 vTint;
flat out float vGrey;
#if defined(PANEL) || defined(PLAIN)
out vec4 vFace;
flat out vec4 vLip;
flat out vec4 vEdge;
flat out highp vec4 vShape;
flat out highp vec4 vFinish;
#endif

#include "flat.glsl"

void main() {
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vTint = aTint;
    vGrey = aGrey;
#if defined(PANEL) || defined(PLAIN)
    vec4 top = Greyed(aTop * aTint, aGrey);
    vec4 bottom = Greyed(aBottom * aTint, aGrey);
    vFace = mix(bottom, top, 0.5 + 0.5 * aUv.y / aShape.y);
    vLip = vec4(bottom.rgb * vec3(0.68, 0.6, 0.7), bottom.a);
    vEdge = Greyed(aEdge * aTint, aGrey);
    vShape = aShape;
    vFinish = aFinish;
#endif
}
