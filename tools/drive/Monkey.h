#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"

namespace qv {

class Harness;
class Node;
class PlayerProfile;

/// Taps, double-taps, drags, presses back, skips time, stalls a frame and restarts at random, also all through a scene
/// change, and uses the pointer as a real mouse on a real window does: clicks piled up in one frame, presses held
/// over frames, focus lost, the window resized or minimised for a while. Signed in, it has the server's copy of the
/// account arrive on the frames around a scene's arrival. It throws when a balance goes negative, a passed level is
/// lost (unless the player chose another account), a match runs that cannot be paused or will not be recorded, a copy
/// takes the profile's place and the start-up road does not follow, or a screen cannot be left; faults are in the log.
class Monkey {
public:
    Monkey(Harness& game, uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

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
    void AnswerThroughChange();
    void BeforeFrame();
    void WatchArrivals();
    static std::shared_ptr<PlayerProfile> LastCopyTaken();
    void CheckBalances() const;
    void CheckPassedLevel();
    void CheckMatch() const;
    void CheckMovement();
    void CheckStartUpRoad();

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
    /// Hears the scenes arrive in this run of the game; the last copy seen to take the profile's place, held weakly so
    /// that a later one is never mistaken for it, and what came in place of the start-up scene after one.
    Ref<Node> m_Witness;
    std::weak_ptr<PlayerProfile> m_CopyTaken;
    std::string m_SkippedStartUp;
    /// How long the last change of each kind took; the kind of the one under way and how far it has come; and the
    /// frame of it on which the copy is asked for, if one is due.
    std::map<std::string, int> m_ChangeFrames;
    std::string m_ChangeKind;
    int m_FramesIntoChange = 0;
    bool m_IsCopyDue = false;
    int m_CopyDueAt = 0;
};

}  // namespace qv
