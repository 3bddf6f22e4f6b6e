/*
 * Launches bullets in a row centred on the muzzle, together or one after another. A row pattern
 * fits the spacing to the count, derives each bullet's place from its index, and launches it with
 * full damage or a share. Double-shot gears change the count of the straight patterns, and so both
 * the row and the shares. The cannon uses no row and fires at the weapon's target.
 */
#include "combat/heroes/patterns/RowPatterns.h"

#include "combat/heroes/bullets/Bullet.h"
#include "core/registries/SoundManager.h"
#include "core/utility/Yielders.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

constexpr float WIDEST_ROW = 2;
constexpr float BULLET_GAP = 0.1f;
constexpr int PAIR = 2;

/// How far one bullet of a row lies from its middle.
float OffsetInRow(int index, int count, float spacing) {
    // Three bullets 0.25 apart lie at -0.25, 0 and 0.25; a single one lies in the middle.
    return spacing * (1 - count) / 2 + spacing * index;
}

}  // namespace

REGISTER_COMPONENT(SPStraightShoot);
REGISTER_COMPONENT(SPRifleStraightShoot);
REGISTER_COMPONENT(SPWeaponRifle);
REGISTER_COMPONENT(SPDoubleShoot);
REGISTER_COMPONENT(SPWeaponCannon);

void RowPattern::Describe(Fields& fields) {
    ShootPattern::Describe(fields);
    fields("m_BulletDistance", m_BulletDistance);
}

float RowPattern::FitSpacing(int count) {
    // Eight bullets at 0.25 just fill the widest row; ten shrink the spacing to 0.2, which later,
    // smaller rows keep.
    if (m_BulletDistance * count > WIDEST_ROW) m_BulletDistance = WIDEST_ROW / count;
    return m_BulletDistance;
}

Vec3 RowPattern::PlaceAlongX(int index, int count, float spacing) {
    return GetFirePos() + Axis::RIGHT * OffsetInRow(index, count, spacing);
}

bool RowPattern::LaunchShare(const std::string& name, Vec3 position, Vec3 direction, int shares) {
    const auto bullet = TakeBullet(name, position);
    if (!bullet) return false;
    bullet->FireToward(direction, true);
    // The share is cut from the damage that the bullet already carries. The divisor must be at
    // least 1, which the callers ensure.
    bullet->SetDamage(bullet->GetDamage() / shares);
    OnBulletAppear();
    return true;
}

void SPStraightShoot::ActiveDoubleShot(float value) {
    ++m_Level;
    // The per cents add up over all gears, also from the third on, when the row no longer widens.
    m_DamagePercent += value;
}

// Levels 0 to 4 give 1, 2, 3, 1 and 1 bullets.
int SPStraightShoot::GetBulletAmount() const {
    // A third gear takes the row back to a single, stronger bullet.
    return m_Level == 1 || m_Level == 2 ? m_Level + 1 : 1;
}

void SPStraightShoot::FireRow(const std::string& name, int shares) {
    const int count = m_BulletAmount = GetBulletAmount();
    const float spacing = FitSpacing(count);
    const Vec3 direction = GetFireDirection();
    // The aim turned by 90 degrees is the row's axis. It is normalised so that the spacing does
    // not grow with the length of the aim.
    const Vec3 side = Normalized(TurnedByYaw(direction, 90));
    const Vec3 middle = GetFirePos();
    for (int i = 0; i < count; ++i) {
        if (!LaunchShare(name, middle + side * OffsetInRow(i, count, spacing), direction, shares)) return;
    }
}

Routine SPStraightShoot::coOnShooting() {
    FireRow(m_BulletInfo->prefabName, GetBulletAmount());
    co_await Yielders::Get(BULLET_GAP);
    OnShotDone();
}

Routine SPRifleStraightShoot::coOnShooting() {
    const std::string name = m_BulletInfo->prefabName;
    // One share more than there are bullets: a single bullet carries half its damage, and three
    // carry a quarter each.
    FireRow(name, GetBulletAmount() + 1);
    co_await Yielders::Get(BULLET_GAP);
    const float spacing = FitSpacing(PAIR);
    for (int i = 0; i < PAIR; ++i) {
        // Each bullet of the burst carries half its damage and takes the aim anew.
        if (!LaunchShare(name, PlaceAlongX(i, PAIR, spacing), GetFireDirection(), PAIR)) break;
        co_await Yielders::Get(BULLET_GAP);
    }
    OnShotDone();
}

Routine SPWeaponRifle::coOnShooting() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const std::string name = m_BulletInfo->prefabName;
    const float spacing = FitSpacing(count);
    for (int i = 0; i < count; ++i) {
        if (!Launch(name, PlaceAlongX(i, count, spacing), GetFireDirection())) break;
        SoundManager::Instance()->Shoot(CharacterType::LARZ);
        // Parts the bullets in time, and also delays the close of the shot after the last.
        co_await Yielders::Get(BULLET_GAP);
    }
    OnShotDone();
}

Routine SPDoubleShoot::coOnShooting() {
    OnStartShoot();
    const float spacing = FitSpacing(PAIR);
    for (int i = 0; i < PAIR; ++i) {
        if (!Launch(m_BulletInfo->prefabName, PlaceAlongX(i, PAIR, spacing), GetFireDirection())) break;
    }
    co_await Yielders::Get(BULLET_GAP);
    OnShotDone();
}

Routine SPWeaponCannon::coOnShooting() {
    OnStartShoot();
    const int count = GetBulletAmount();
    const std::string name = m_BulletInfo->prefabName;
    for (int i = 0; i < count; ++i) {
        // Without a target the bullet is passed over with no wait, so a shot that finds none
        // closes at once.
        if (!HasFireTarget()) continue;
        if (!LaunchAtFireTarget(name)) break;
        SoundManager::Instance()->Shoot(CharacterType::FENRIR);
        co_await Yielders::Get(BULLET_GAP);
    }
    OnShotDone();
}

}  // namespace qv
