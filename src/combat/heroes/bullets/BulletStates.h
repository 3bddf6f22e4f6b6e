#pragma once

#include "combat/heroes/bullets/Bullet.h"

namespace qv {

using BulletWaitingState = ForwardingState<Bullet, nullptr>;
using BulletGlobalState = ForwardingState<Bullet, nullptr, &Bullet::OnRunning>;
using BulletFireForwardState = ForwardingState<Bullet, &Bullet::OnStartFireToward, &Bullet::OnFiringToward>;
using BulletFireCannonState = ForwardingState<Bullet, &Bullet::OnStartFireCannon, &Bullet::OnFiringCannon>;
using BulletChasingRocket = ForwardingState<Bullet, &Bullet::OnChasingRocketStart, &Bullet::OnChasingRocketExecute,
                                            &Bullet::OnChasingRocketExit>;
using BulletFireCharseState = ForwardingState<Bullet, &Bullet::OnStartFireCharse, &Bullet::OnFiringCharse>;

}  // namespace qv
