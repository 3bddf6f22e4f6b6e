/*
 * Draws bands of quads through a row of points. The base class does all the geometry; a line hands
 * it the positions it was given, while a trail records where its node has been and hands on the
 * part that is young enough. Trail marks are added and dropped in the late update, and drawing
 * only reads them.
 */
#include "engine/render/effects/Ribbons.h"

#include "engine/render/effects/EffectSprites.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

namespace {

/// A trail is marked about this many times along its length.
constexpr float TRAIL_MARKS = 8;

}  // namespace

Ribbon::Ribbon() {
    m_Material.texture = "fx:beam";
    m_Material.shader = Material::ADDITIVE;
}

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    std::optional<float> width;
    fields("m_Width", width);
    // Applied before the separate widths are read, so content can set both and then override one.
    if (width) SetWidth(*width);
    fields("m_StartWidth", m_StartWidth);
    fields("m_EndWidth", m_EndWidth);
    fields("m_StartColor", m_StartColor);
    fields("m_EndColor", m_EndColor);
    fields("m_Core", m_Core);
    fields("m_TileLength", m_TileLength);
    fields("m_IsFlat", m_IsFlat);
    fields("m_Order", m_Order);
}

void Ribbon::OnBuild() {
    EffectSprites::Check(m_Material.texture);
}

void Ribbon::DrawAlong(DrawList& list, std::span<const Vec3> points) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    const float widest = std::max(m_StartWidth, m_EndWidth);
    const View& view = list.GetView();
    // The length test comes first because `front` needs a point, and an empty row has length 0. No
    // point is further from the first than the whole length, so that radius plus the width
    // encloses the band.
    if (length <= 0 || widest <= 0 || !view.Sees(points.front(), length + widest)) return;

    // Adds one strip of quads, `share` of the full width. Each quad joins the edge at the previous
    // point to the edge at this one.
    const auto addBand = [&](EffectBatch& batch, float share, bool isWhite) {
        EffectVertex left{}, right{};
        float covered = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec3 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 1, points.size() - 1)];
            covered += Distance(before, points[i]);
            const float progress = covered / length;
            // Direction is taken across both neighbours, so the two quads meeting at a bend share
            // one edge and leave no gap. Half the width goes to either side.
            const Vec3 side = Normalized(Cross(after - before, m_IsFlat ? Axis::UP : view.eye - points[i])) *
                              (Mix(m_StartWidth, m_EndWidth, progress) * share / 2);
            const Color color = Mix(m_StartColor, m_EndColor, progress) * m_Material.tint;
            // The white core takes over the band's alpha, so both fade together.
            const glm::u8vec4 packed =
                EffectBatch::Pack(isWhite ? Color().WithAlpha(color.a) : color, batch.isAdditive);
            // With a tile length of 0.5, a point 1.25 along gets u = 2.5; otherwise u runs from 0
            // to 1 over the whole band.
            const Vec2 uv = m_Material.textureOffset + Vec2(m_TileLength > 0 ? covered / m_TileLength : progress, 0);
            const EffectVertex nextLeft{points[i] - side, uv, packed},
                nextRight{points[i] + side, uv + Vec2(0, 1), packed};
            if (i > 0) batch.AddQuad(left, nextLeft, nextRight, right);
            left = nextLeft;
            right = nextRight;
        }
    };
    addBand(list.Effects(m_Material, m_Order), 1, false);
    // Uses the next order up, to keep the core apart from the band and above it.
    if (m_Core > 0) addBand(list.Effects(m_Material.texture, m_Order + 1, true), m_Core, true);
}

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("m_Positions", m_Positions);
    fields("m_IsLocal", m_IsLocal);
}

void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(std::max(count, 0));
}

void LineRenderer::Draw(DrawList& list) {
    if (!m_IsLocal) return DrawAlong(list, m_Positions);
    const Mat4 matrix = Self().DrawMatrix();
    std::vector<Vec3> points;
    points.reserve(m_Positions.size());
    for (Vec3 position : m_Positions) points.emplace_back(matrix * Vec4(position, 1));
    DrawAlong(list, points);
}

// Tapers and fades to nothing at the far end by default. "m_Width" in content sets the end width
// too, which replaces the taper unless "m_EndWidth" is also given.
TrailRenderer::TrailRenderer() {
    m_EndWidth = 0;
    m_EndColor.a = 0;
}

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("m_Time", m_Time);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise a node enabled again elsewhere would draw a band from its old place.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    // With a time of 0.2 s this leaves at least 0.025 s between marks, which bounds their number
    // at high frame rates.
    if (!m_Marks.empty() && now - m_Marks.front().time <= m_Time / TRAIL_MARKS) return;
    m_Marks.push_front({Self().DrawPosition(), now});
    // One mark beyond the trail's time stays, so that its end can slide towards the next.
    while (m_Marks.size() > 2 && now - m_Marks[m_Marks.size() - 2].time > m_Time) m_Marks.pop_back();
}

void TrailRenderer::Draw(DrawList& list) {
    const double oldest = Time::Now() - m_Time;
    // Begins at the node's present position, so the band stays attached between marks.
    Mark newer{Self().DrawPosition(), Time::Now()};
    std::vector<Vec3> points{newer.position};
    for (const Mark& mark : m_Marks) {
        const double span = newer.time - mark.time;
        // The part of this stretch still within the trail's time. If the newer end is 0.15 s old,
        // the mark 0.25 s and the limit 0.2 s, the share is 0.5 and the trail ends halfway. A mark
        // made at this very moment has no span and counts whole.
        const float share = span > 0 ? static_cast<float>((newer.time - oldest) / span) : 1;
        const Vec3 point = Lerp(newer.position, mark.position, share);
        // Skipping repeated points avoids segments without a direction. A node at rest ends up
        // with a single point, for which `DrawAlong` draws nothing.
        if (point != points.back()) points.push_back(point);
        if (share < 1) break;
        newer = mark;
    }
    DrawAlong(list, points);
}

}  // namespace qv
