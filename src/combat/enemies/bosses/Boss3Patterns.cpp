/*
 * Gives two shot patterns: a breath whose flames do damage on contact, started and stopped by
 * calls from outside, and a routine that drops bullets on random spots one after another.
 */
#include "combat/enemies/bosses/Boss3Patterns.h"

#include "combat/heroes/bullets/Bullet.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "match/entities/ITakenDamage.h"

namespace qv {

REGISTER_COMPONENT(Boss3Sp5);
REGISTER_COMPONENT(Boss3Sp7);

void Boss3Sp5::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_PrefireEffect", m_PrefireEffect);
    fields("m_FireEffect", m_FireEffect);
}

void Boss3Sp5::PreBreath() {
    if (m_PrefireEffect) m_PrefireEffect->Play();
}

void Boss3Sp5::RunBreath() {
    if (m_FireEffect) m_FireEffect->Play();
}

void Boss3Sp5::StopShot() {
    ShootPattern::StopShot();
    if (m_PrefireEffect) m_PrefireEffect->Stop();
    if (m_FireEffect) m_FireEffect->Stop();
    // Ends the cooldown too, so the next breath can hurt from its first touch.
    m_IsTakeDamage = false;
}

void Boss3Sp5::OnParticleCollision(Node& other) {
    // One cooldown serves everything the flames touch, so a second target is spared as well until
    // 0.2 s have passed.
    if (m_IsTakeDamage) return;
    m_TimeCheckDamage = DAMAGE_COOLDOWN;
    m_IsTakeDamage = true;
    if (const auto victim = other.GetComponent<ITakenDamage>()) victim->OnHit(m_Damage, {}, DamageType2::BULLET);
}

void Boss3Sp5::OnUpdate() {
    if (!m_IsTakeDamage) return;
    m_TimeCheckDamage -= Time::Delta();
    if (m_TimeCheckDamage <= 0) m_IsTakeDamage = false;
}

Routine Boss3Sp7::OnShooting() {
    OnStartShoot();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < m_BulletAmount; ++i) {
        const auto bullet = Bullet::Spawn(name, GetFirePos());
        // Without a bullet the volley ends early, but OnShotDone still runs.
        if (!bullet) break;
        ConfigBullet(bullet);
        // Set after ConfigBullet, so that the random spot is the one that stands.
        bullet->Self().SetPosition({Random::Range(LEAST_X, MOST_X), HEIGHT, Random::Range(LEAST_Z, MOST_Z)});
        OnBulletAppear();
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

}  // namespace qv
