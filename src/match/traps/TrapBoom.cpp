/*
 * Runs a barrel's blast as a timed routine. The hero's entry clears IsReady, the marked area and
 * the red shader warn for three seconds, and then the effect takes the barrel's place and the
 * fighters in range are hurt. OnEnable makes the trap ready again.
 */
#include "match/traps/TrapBoom.h"

#include "core/Keys.h"
#include "engine/render/Drawable.h"
#include "engine/world/Collider.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float WARNING_SECONDS = 3;
constexpr float BLAST_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(Trap);
REGISTER_COMPONENT(TrapBoom);

void Trap::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_Damage", m_Damage);
}

void TrapBoom::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields("m_TrapBarrel", m_TrapBarrel);
    fields("m_Radius", m_Radius);
    fields("m_Effect", m_Effect);
    fields("m_DamageRadius", m_DamageRadius);
    fields("m_ShaderRed", m_ShaderRed);
}

// Has to read the shader before the first warning overwrites it, since the routine ends by putting
// this value back.
void TrapBoom::OnFirstFrame() {
    m_ShaderDefault = BarrelShader();
}

void TrapBoom::OnTriggerEnter(Collider& other) {
    if (!IsReady || !other.HasTag(Keys::Tags_Player)) return;
    IsReady = false;
    ExplodeBarrel();
}

Routine TrapBoom::TimedExplosion() {
    m_Radius->SetActive(true);
    BarrelShader() = m_ShaderRed;
    co_await Seconds(WARNING_SECONDS);

    m_Effect->SetActive(true);
    m_TrapBarrel->SetActive(false);
    m_Radius->SetActive(false);
    // Victims are looked up now, not when the trap was set off, so a fighter who leaves during the
    // warning goes unhurt.
    OnDamage();
    co_await Seconds(BLAST_SECONDS);

    m_Effect->SetActive(false);
    BarrelShader() = m_ShaderDefault;
}

void TrapBoom::OnDamage() {
    for (const auto& fighter : IngameEntityManager::Instance()->GetAllCreatureInArea(Position(), m_DamageRadius)) {
        if (fighter && !fighter->IsDead()) fighter->OnHit(m_Damage);
    }
}

std::string& TrapBoom::BarrelShader() const {
    return m_TrapBarrel->GetComponent<Drawable>()->GetMaterial().shader;
}

}  // namespace qv
