/*
 * Draws a beam from its node straight ahead to the first thing it meets, and hurts that thing
 * while firing. PreFireEffect shows the beam without damage, Fire adds the damage and
 * StopFireEffect ends both, while OnUpdate casts the ray anew each frame.
 */
#include "combat/enemies/bosses/BossLaser.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"
#include "match/entities/ITakenDamage.h"

namespace qv {

REGISTER_COMPONENT(BossLaser);

void BossLaser::Describe(Fields& fields) {
    fields("LineLaser", LineLaser);
    fields("Flash", Flash);
    fields("HitEffect", HitEffect);
    fields("HitOffset", HitOffset);
    fields("UpdateSaver", UpdateSaver);
    fields("MaxLength", MaxLength);
    fields("mask", mask);
}

void BossLaser::OnCreate() {
    LineLaser = GetComponent<LineRenderer>();
    // OnUpdate writes points 0 and 1, the start and the end of the beam.
    if (LineLaser) LineLaser->SetPositionCount(2);
    ShowBeam(false);
}

void BossLaser::SetWidth(float width) {
    // Looks the line up itself, so that the width can be set before OnCreate has run.
    if (!LineLaser) LineLaser = GetComponent<LineRenderer>();
    if (LineLaser) LineLaser->SetWidth(width);
}

void BossLaser::PreFireEffect() {
    if (Flash) Flash->Play();
    ShowBeam(true);
}

void BossLaser::Fire(BigNumber damagePerFrame) {
    if (HitEffect) HitEffect->Play();
    IsFire = true;
    damage = damagePerFrame;
}

void BossLaser::StopFireEffect() {
    if (Flash) Flash->Stop();
    if (HitEffect) HitEffect->Stop();
    IsFire = false;
    ShowBeam(false);
}

void BossLaser::ShowBeam(bool isShown) {
    if (LineLaser) LineLaser->SetEnabled(isShown);
}

void BossLaser::OnUpdate() {
    // A paused match holds the beam where it is, and it hurts nobody meanwhile.
    if (!LineLaser || UpdateSaver || Time::Delta() == 0) return;
    const Vec3 start = Position();
    const Vec3 forward = Self().Forward();
    LineLaser->SetPosition(0, start);

    Vec3 end = start + forward * MaxLength;
    Vec3 endEffect = end;
    if (const auto hit = Physics::Raycast(start, forward, MaxLength, mask)) {
        if (IsFire) {
            // Dealt once a frame: a damage of 2 over 30 frames adds up to 60. The ray stops at its
            // first hit, so whatever stands behind is spared.
            if (const auto victim = hit->collider->GetComponent<ITakenDamage>()) victim->OnHit(damage);
        }
        end = hit->point;
        // The line ends on the surface, while the effect is shifted along the normal so that it
        // does not sink in.
        endEffect = hit->point + hit->normal * HitOffset;
    }
    LineLaser->SetPosition(1, end);
    if (HitEffect) HitEffect->Self().SetPosition(endEffect);
}

}  // namespace qv
