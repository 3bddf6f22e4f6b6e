/*
 * Declares the state kept for one tween, and the runner that owns a list of them and has separate
 * calls for stepping and for freeing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Tween.h"

namespace qv {

struct TweenState final : Object {
    Ref<const Object> target;
    std::string property;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Action completion;
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::RESTART;
    Ease ease = Ease::OUT_QUAD;
    bool isUnscaled = false;
    bool hasBegun = false;
    bool isOvertaken = false;
    bool hasEnded = false;

    // A tween without a target counts as stopped, even while `hasEnded` is still false.
    bool IsRunning() const { return !hasEnded && target; }
};

/// Moves every tween once a frame, oldest first.
class TweenRunner {
public:
    // Held by pointer, so that a state keeps its address when the list grows.
    std::vector<std::unique_ptr<TweenState>> tweens;

    void RunFrame();
    void FreeEnded();

private:
    void Begin(TweenState& tween);
    void Advance(TweenState& tween);
};

}  // namespace qv
