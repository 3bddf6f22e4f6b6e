/*
 * Draws a laser that thins, swells and fades with the time since it was fired. `Fire` restarts the
 * clock, and each update until the end casts the ray anew, so the line follows the node as it
 * moves or turns and stops at whatever gets in its way.
 */
#include "combat/heroes/effects/LaserTakeDamage.h"

#include "core/utility/DeveloperKeys.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"

namespace qv {
namespace {

constexpr float AIMING_WIDTH = 0.1f;
constexpr float SWELLS_AT = 0.5f;
constexpr float FADES_AT = 0.75f;
constexpr float ENDS_AT = 1;

}  // namespace

REGISTER_COMPONENT(LaserTakeDamage);

void LaserTakeDamage::Describe(Fields& fields) {
    fields("m_LayerMask", m_LayerMask);
    fields("m_DamagePercent", m_DamagePercent);
    fields("m_LaserWidth", m_LaserWidth);
    fields("m_LaserLength", m_LaserLength);
    fields("m_LineRenderer", m_LineRenderer);
    fields("m_FirePos", m_FirePos);
    fields("m_StartPoint", m_StartPoint);
    fields("m_EndPoint", m_EndPoint);
}

void LaserTakeDamage::Fire(Vec3 direction) {
    m_CurrentTime = 0;
    IsFired = false;
    IsFiring = true;
    m_Direction = direction;
    SetLaserWidth(0);
}

void LaserTakeDamage::OnUpdate() {
    if (DeveloperKeys::WasPressed("F")) Fire(Vec3(0));
    if (!IsFiring) return;
    m_CurrentTime += Time::Delta();
    const Vec3 start = m_FirePos->Position();
    const Vec3 direction = Self().Forward();
    const auto hit = Physics::Raycast(start, direction, m_LaserLength, m_LayerMask);
    // Without a hit the line runs its full length.
    SetLaserLine(start, hit ? hit->point : start + direction * m_LaserLength);
    SetLaserWidth(CurrentWidth());
    // Decided after the width is set, so the update that passes the end still draws width 0 and no
    // line is left behind.
    IsFiring = m_CurrentTime < ENDS_AT;
}

// For a laser width of 2: 0.1 while aiming, 1 at 0.5 s, 1.4 at 0.7 s, then down to 0.5 at 0.75 s
// and 0.2 at 0.9 s.
float LaserTakeDamage::CurrentWidth() const {
    if (m_CurrentTime < SWELLS_AT) return AIMING_WIDTH;
    if (m_CurrentTime < FADES_AT) return m_LaserWidth * m_CurrentTime;
    return m_CurrentTime < ENDS_AT ? m_LaserWidth * (ENDS_AT - m_CurrentTime) : 0;
}

void LaserTakeDamage::SetLaserLine(Vec3 start, Vec3 end) {
    m_StartPoint->SetPosition(start);
    m_EndPoint->SetPosition(end);
    m_LineRenderer->SetPosition(0, start);
    m_LineRenderer->SetPosition(1, end);
}

void LaserTakeDamage::SetLaserWidth(float width) {
    // Disabling the component also leads here, so a missing line has to be tolerated.
    if (m_LineRenderer) m_LineRenderer->SetWidth(width);
}

}  // namespace qv
