/*
 * Moves a caught piece toward its magnet, frame by frame. Absorb starts the flight, and Setup ends
 * it and readies the piece for another fall and path check.
 */
#include "match/items/GoldItem.h"

#include "engine/scene/Time.h"
#include "engine/world/Body.h"

namespace qv {
namespace {

constexpr float ABSORB_SPEED = 10;

}  // namespace

REGISTER_COMPONENT(GoldItem);

void GoldItem::OnUpdate() {
    if (!m_IsAbsorbing || !m_AbsorbTarget) return;
    // The direction has length 1, so the speed is the same at any distance.
    Self().Translate(Normalized(m_AbsorbTarget->Position() - Position()) * ABSORB_SPEED * Time::Delta());
}

void GoldItem::Setup(BigNumber amount) {
    m_Amount = amount;
    m_Rigidbody->m_UseGravity = true;
    m_AbsorbTarget = nullptr;
    m_IsAbsorbing = false;
    walkCouriercanPick = true;
    m_IsPathChecked = false;
}

void GoldItem::Absorb(Ref<Node> magnet) {
    m_AbsorbTarget = magnet;
    m_IsAbsorbing = true;
    m_Rigidbody->m_UseGravity = false;
}

}  // namespace qv
