#pragma once

#include <string>

#include "engine/scene/Random.h"

namespace qv {

class Harness;

/// Taps, double-taps, drags, presses back, skips time and restarts at random. It throws when a balance goes
/// negative or a screen cannot be left; faults are in the log.
class Monkey {
public:
    Monkey(Harness& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Act();

private:
    Vec2 AnyPoint();
    Vec2 AnyControl();
    void Tap();
    void DoubleTap();
    void Drag();
    void PressBack();
    void Type();
    void Play();
    void Minimise();
    void SkipTime();
    void Restart();
    void CheckBalances() const;
    void CheckMovement();

    Harness& m_Game;
    RandomStream m_Random;
    std::string m_Screen;
    int m_ActionsOnScreen = 0;
};

}  // namespace qv
