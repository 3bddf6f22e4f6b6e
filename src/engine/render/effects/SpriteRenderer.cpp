/*
 * Turns one sprite on a node into a single textured quad each time it is drawn. Draw derives the
 * quad's two half axes from the node's matrix and the view, leaves early when nothing would show,
 * and adds the quad to the effect batch for its material and order. Corners builds its outline
 * from the same size and plane, without the spin.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/effects/EffectSprites.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(SpriteRenderer);

namespace {

constexpr float GROUND_LIFT = 0.03f;
constexpr double PULSE_RATE = 9;

}  // namespace

SpriteRenderer::SpriteRenderer() {
    m_Material.texture = "fx:dot";
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("m_Size", m_Size);
    fields("m_Facing", m_Facing);
    fields("m_Order", m_Order);
    fields("m_Spin", m_Spin);
    fields("m_Pulse", m_Pulse);
}

void SpriteRenderer::OnBuild() {
    EffectSprites::Check(m_Material.texture);
}

std::array<Vec3, 4> SpriteRenderer::Corners() const {
    const Mat4 matrix = Self().WorldMatrix();
    const Vec3 center = matrix[3];
    // The sine in Draw peaks at 1, so this is the widest throb: size 2 with a pulse of 0.25 gives
    // a half size of 1.25.
    const Vec2 half = m_Size * 0.5f * (1 + std::abs(m_Pulse));
    const Vec3 across = Vec3(matrix[0]) * half.x, along = Vec3(matrix[m_Facing == Facing::GROUND ? 2 : 1]) * half.y;
    return {center - across - along, center + across - along, center + across + along, center - across + along};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (m_Material.texture.empty() || m_Material.tint.a <= 0) return;
    const View& view = list.GetView();
    const Mat4 matrix = Self().DrawMatrix();
    Vec3 center = matrix[3], right = matrix[0], up = matrix[m_Facing == Facing::GROUND ? 2 : 1];
    if (m_Facing == Facing::CAMERA) {
        // Only the length of the node's axes is kept, so its scale still counts but its rotation
        // does not.
        right = view.right * Length(right);
        up = view.up * Length(up);
    }
    const Vec2 half = m_Size * 0.5f * (1 + m_Pulse * static_cast<float>(std::sin(Time::Now() * PULSE_RATE)));
    // Whole turns are dropped before narrowing to float: 100 seconds at 45 degrees a second make
    // 4500, which leaves 180.
    const auto angle = static_cast<float>(std::fmod(Time::Now() * m_Spin, 360)) * DEG_TO_RAD;
    const Vec3 across = (right * std::cos(angle) - up * std::sin(angle)) * half.x;
    const Vec3 along = (up * std::cos(angle) + right * std::sin(angle)) * half.y;
    // The two half lengths together are never less than the half diagonal, so this radius holds
    // the quad at any spin.
    if (!view.Sees(center, Length(across) + Length(along))) return;

    int order = m_Order;
    if (m_Facing == Facing::CAMERA) center = view.PulledForward(center, Length(along));
    if (m_Facing == Facing::GROUND) {
        center.y += GROUND_LIFT;
        if (order < DrawList::OVERLAY_ORDER) order += DrawList::GROUND_ORDER;
    }
    EffectBatch& batch = list.Effects(m_Material, order);
    // The colour is packed to suit the batch's blending, so the batch has to be fetched first.
    batch.AddQuad(center, across, along, EffectBatch::Pack(m_Material.tint, batch.isAdditive));
}

}  // namespace qv
