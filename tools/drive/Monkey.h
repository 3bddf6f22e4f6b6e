#pragma once

#include <string>

#include "engine/scene/Random.h"

namespace qv {

class Harness;
class PlayerProfile;

/// Taps, double-taps, drags, presses back, skips time, stalls a frame and restarts at random, also all through a scene
/// change, and uses the pointer as a real mouse on a real window does: clicks piled up in one frame, presses held
/// over frames, focus lost, the window resized or minimised for a while. It throws when a balance goes negative, a
/// passed level is lost (unless the player chose another account), a match runs that cannot be paused or will not be
/// recorded, or a screen cannot be left; faults are in the log.
class Monkey {
public:
    Monkey(Harness& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Act();
    /// What follows every action; it throws what it finds.
    void Check();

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
    void Burst();
    void HoldPress();
    void Resize();
    void SkipTime();
    void Restart();
    void Stall();
    void TapThroughChange();
    void CheckBalances() const;
    void CheckPassedLevel();
    void CheckMatch() const;
    void CheckMovement();

    Harness& m_Game;
    RandomStream m_Random;
    std::string m_Screen;
    int m_ActionsOnScreen = 0;
    /// The profile seen last and the highest level passed.
    const PlayerProfile* m_Profile = nullptr;
    int m_PassedLevel = 0;
    /// What tells a profile that the player chose from one that took the place of theirs unasked.
    bool m_HasSignedIn = false;
    int m_AccountChoices = 0;
};

}  // namespace qv
