#pragma once

#include "profile/tutorial/TutorialOverlay.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Lift;

/// The overlay of one tutorial step: it points at one control and lets only that one be pressed, which passes the
/// step. It is made afresh for each step and is not registered.
class PopupTutorial final : public UICanvas, public TutorialOverlay {
public:
    static constexpr int LIFTED_ORDER = 21;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Setup(Ref<Node> anchor) override;
    void OnComplete();

private:
    /// Whether the control can still be seen and pressed, or is gone or on its way off the screen.
    bool IsAnchorShown() const;
    /// Whether the middle of the control lies on the screen.
    bool IsAnchorOnScreen() const;
    /// Goes away with the step still to do, leaving the control as it found it.
    void Withdraw();
    /// Takes the pointer and the lift off the control, and goes.
    void Leave();

    Ref<Node> Pointer;
    Ref<Node> CurrentTut;
    /// The lift that this overlay gave the control, to be taken away again.
    Ref<Lift> canvas;
    bool IsCompleted = false;
    /// The control's own state, given back when the overlay withdraws.
    bool WasInteractable = false;
    float m_SecondsOutOfSight = 0;
};

/// Screens that only hold their identifiers: nothing opens them.
class PopupInventory final : public UICanvas {
public:
    void OnCreate() override;
};

class PopupMission final : public UICanvas {
public:
    void OnCreate() override;
};

class PopupLevel final : public UICanvas {
public:
    void OnCreate() override;
};

}  // namespace qv
