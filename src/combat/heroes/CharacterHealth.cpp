/*
 * Carries a hit from its arrival to the hero's shield, HP and death, and refills the shield
 * afterwards. OnDamaged drops or reduces the hit, ConsumeShieldThenHP spends it, and only then is
 * it settled whether the hero dies. The two sides share m_RechargeDelayTime: a hit sets it to the
 * long pause, and OnRechargingShield runs it down and reuses it between steps.
 */
#include <algorithm>

#include "combat/heroes/Character.h"
#include "combat/heroes/CharacterStates.h"
#include "core/events/EventManager.h"
#include "core/registries/SoundManager.h"
#include "engine/world/Body.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float IMMUNITY_SECONDS = 0.75f;
constexpr float NEW_PLAYER_IMMUNITY_SECONDS = 1;
constexpr int LAST_NEW_PLAYER_LEVEL = 4;
/// What a new player is spared of a hit, in per cent, by the number of levels passed.
constexpr float NEW_PLAYER_CUTS[] = {85, 85, 75, 60, 40, 20, 0};
constexpr int MOST_LAST_CHANCE_HP = 9;
constexpr float RECHARGE_PAUSE_SECONDS = 2;
constexpr float RECHARGE_STEP_SECONDS = 1;

// A hit of 200 at 25 per cent becomes 150, at 120 per cent it becomes 0, and a percentage of zero
// or less leaves it unchanged.
BigNumber ReducedBy(BigNumber damage, float percent) {
    // Reductions that add up to more than the whole must not turn a hit into a gift of shield.
    return percent > 0 ? damage - damage * std::min(percent, 100.f) / 100 : damage;
}

bool IsNewPlayerLevel(const IngameManager& match) {
    return match.m_CurrentLevel <= LAST_NEW_PLAYER_LEVEL && match.GetMatchData()->df == LevelDifficulty::NORMAL;
}

// The clamp keeps the index inside the table: an lv of 2 gives 75, and 6 or more gives 0.
float NewPlayerCut() {
    return NEW_PLAYER_CUTS[std::clamp<ptrdiff_t>(ProfileManager::MyProfile()->lv, 0, std::ssize(NEW_PLAYER_CUTS) - 1)];
}

}  // namespace

void Character::SetHP(BigNumber hp) {
    Creature::SetHP(hp);
    UpdateFuryDamage();
}

void Character::AddHPPercent(int per) {
    // A heart that reaches the fallen hero must not stand it up behind the offer of a revive.
    if (!IsDead()) AddHP(m_MaxHP * per / 100);
}

// A hit during the immunity is dropped whole, without vibration or a new recharge pause. Cuts
// apply one after another, each to what the last one left: a bullet of 200 with cuts of 85, 20 and
// 50 per cent goes to 30, 24 and then 12.
void Character::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) {
    if (IsDead() || m_TakeDamageImmunityDuration > 0) return;
    const auto match = IngameManager::Instance();
    m_TakeDamageImmunityDuration = IMMUNITY_SECONDS;
    if (IsNewPlayerLevel(*match)) {
        m_TakeDamageImmunityDuration = NEW_PLAYER_IMMUNITY_SECONDS;
        damage = ReducedBy(damage, NewPlayerCut());
    }
    GameManager::Vibrate();
    damage = ReducedBy(damage, GetReduceIncomingDamage());
    if (source == DamageType2::IMPACT) damage = ReducedBy(damage, bonusImpactDamageReduction);
    if (source == DamageType2::BULLET) damage = ReducedBy(damage, bonusBulletDamageReduction);

    m_RechargeDelayTime = RECHARGE_PAUSE_SECONDS;
    // Must be taken before the hit is spent, or it would hold the new HP.
    m_PreviousHP = m_HP;
    match->PutHitStatusEffect(damage, damageType, Position());
    ConsumeShieldThenHP(damage);
    // Comes before the saving and the final check, so a rescued hero is saved with its new HP and
    // never enters Dead(). Zeroing m_LastChance makes the rescue work once, whatever its value
    // was.
    if (IsDead() && m_LastChance > 0) {
        m_LastChance = 0;
        SetHP(Random::Range(1, MOST_LAST_CHANCE_HP + 1));
    }

    match->SaveCharacterHPPercent(ToInt(GetCurrentHpPercentage()));
    match->SaveCharacterShieldPercent(ToInt(GetShieldProgress() * 100));
    if (IsDead()) {
        Dead();
    } else {
        match->ShowHeroHP();
    }
}

// The rest is worked out before ConsumeShield lowers the shield. With 30 shield, a hit of 50
// leaves 20 for HP. HasShield tells whether the shield took the whole hit, not whether any is
// left: a hit of 30 empties it and still shows the shield flash.
void Character::ConsumeShieldThenHP(BigNumber damage) {
    const BigNumber rest = damage - m_ShieldPoint;
    if (m_ShieldPoint > 0) EventManager::TriggerEvent(Event::ON_SHIELD_EFFECT);
    ConsumeShield(damage);
    if (rest > 0) {
        ConsumeHP(rest);
        EventManager::TriggerEvent(Event::ON_DAMAGE_EFFECT);
    }
    if (IsDead()) return;
    HasShield = rest <= 0;
    OnShowEffect();
}

void Character::OnShowEffect() {
    Flash(HasShield ? m_ShaderShield : m_ShaderDamaged);
}

void Character::Dead() {
    Creature::Dead();
    // The timers stand still from here on, so the flash would never end.
    OnDisableEffect();
    Rigidbody()->Stop();
    ReleaseAllOrbAuras();
    TriggerAnimator(animatorDie);
    m_StateMachine.ChangeState(CharacterDeadState::Instance());
    IngameManager::Instance()->PendingLose();
    SoundManager::Instance()->Dead(m_CharacterType);
}

void Character::AddMaxShieldPoint(BigNumber point) {
    m_MaxShieldPoint += point;
}

void Character::AddShieldPoint(BigNumber point) {
    m_ShieldPoint = (m_ShieldPoint + point).min(GetMaxShieldPoint());
}

// Takes the percentage of the present maximum, so raises compound: 10 per cent twice turns 100
// into 121.
void Character::AddMaxShieldPer(float per) {
    AddMaxShieldPoint(m_MaxShieldPoint * per / 100);
}

void Character::AddShieldPer(float per) {
    AddShieldPoint(m_MaxShieldPoint * per / 100);
}

// Sets the shield outright and without a cap, so per has to stay within 0 to 100.
void Character::SetShieldPer(int per) {
    m_ShieldPoint = m_MaxShieldPoint * per / 100;
}

void Character::ConsumeShield(BigNumber amount) {
    m_ShieldPoint = (m_ShieldPoint - amount).max(0);
}

// With a maximum of 200 and a rate of 5, each step gives 10 points: the first about two seconds
// after the last hit, the next ones about a second apart. The cap lands exactly on the maximum,
// which is what lets the equality test stop the refill.
void Character::OnRechargingShield(float deltaTime) {
    if (m_ShieldPoint == m_MaxShieldPoint) return;
    if (m_RechargeDelayTime > 0) {
        m_RechargeDelayTime -= deltaTime;
        return;
    }
    m_RechargeDelayTime = RECHARGE_STEP_SECONDS;
    m_ShieldPoint = (m_ShieldPoint + m_MaxShieldPoint * m_RechargeRate / 100).min(m_MaxShieldPoint);
}

// A fraction from 0 to 1 while the shield is within its maximum. A hero without a shield gets 0
// instead of a division by zero.
float Character::GetShieldProgress() const {
    return m_MaxShieldPoint > 0 ? (m_ShieldPoint / m_MaxShieldPoint).ToFloat() : 0;
}

}  // namespace qv
