/*
 * Hands out waits from one Waits object held by the engine.
 */
#include "core/utility/Yielders.h"

#include <map>

#include "engine/scene/Engine.h"

namespace qv::Yielders {
namespace {

constexpr float EXPLOSION_STEP_SECONDS = 0.05f;

struct Waits {
    std::map<float, Wait> _timeInterval;
    // The qualifier matters: the plain name would find Yielders::EndOfFrame, which itself reads
    // Waits.
    Wait _endOfFrame = qv::EndOfFrame();
    Wait _fixedUpdate = NextFixedStep();
};

}  // namespace

const Wait& Get(float seconds) {
    // Map nodes never move, so earlier references stay valid when a new duration is added.
    return Engine::Get<Waits>()._timeInterval.try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& EndOfFrame() {
    return Engine::Get<Waits>()._endOfFrame;
}

const Wait& FixedUpdate() {
    return Engine::Get<Waits>()._fixedUpdate;
}

const Wait& ExplosionStep() {
    return Get(EXPLOSION_STEP_SECONDS);
}

}  // namespace qv::Yielders
