#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace qv {

/// One thing that the finger (or the mouse's left button) did. Positions are window pixels from the top left corner.
struct PointerEvent {
    enum class Kind { DOWN, MOVE, UP };

    Kind kind = Kind::MOVE;
    glm::vec2 position{0};
};

/// One step of typing: either a key going down or repeating ("Backspace", "Return"), or a piece of UTF-8 text.
struct Keystroke {
    std::string key;
    std::string text;
};

/// What the player does in this frame: `Engine::Get<Input>()`. The window or the driver feeds it between frames.
/// Keys go by SDL's names: "Escape", "Space", "Left", "Insert", "E", "1".
class Input {
public:
    /// In the order in which they happened; a quick tap has both its events in one frame.
    const std::vector<PointerEvent>& PointerEvents() const { return m_PointerEvents; }
    glm::vec2 PointerPosition() const { return m_PointerPosition; }
    bool IsPointerHeld() const { return m_IsPointerHeld; }
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;
    /// Notches of the mouse wheel, positive to the right and away from the player.
    glm::vec2 Wheel() const { return m_Wheel; }

    bool IsKeyHeld(std::string_view key) const;
    bool WasKeyPressed(std::string_view key) const;
    bool WasKeyReleased(std::string_view key) const;
    const std::vector<Keystroke>& Keystrokes() const { return m_Keystrokes; }
    /// For a dialog that lies over the whole game: while `owner` lives, keys show only among the keystrokes.
    void ReserveKeys(Ref<const Object> owner) { m_KeyOwner = owner; }
    /// `WasKeyPressed` for whoever has reserved the keys.
    bool WasKeyStruck(std::string_view key) const;

    /// The arrow keys, WASD and the stick together, no longer than 1: x to the right, y up the screen.
    glm::vec2 Axes() const;
    /// Whether WASD counts towards the axes. For a developer those letters are keys of their own.
    void SetLettersSteer(bool steer) { m_LettersSteer = steer; }

    void PressPointer(glm::vec2 position);
    void MovePointer(glm::vec2 position);
    void ReleasePointer(glm::vec2 position);
    void TurnWheel(glm::vec2 notches) { m_Wheel += notches; }
    /// Pressing a key that is held counts as its repeat.
    void PressKey(std::string_view key);
    void ReleaseKey(std::string_view key);
    void Type(std::string_view text);
    /// Holds the gamepad's stick there until it is set again.
    void SetStick(glm::vec2 stick) { m_Stick = stick; }
    /// Lets go of everything, as when the window loses the focus.
    void ReleaseAll();
    /// Forgets this frame's events; what is held stays held.
    void EndFrame();

private:
    std::vector<PointerEvent> m_PointerEvents;
    glm::vec2 m_PointerPosition{0};
    bool m_IsPointerHeld = false;
    glm::vec2 m_Wheel{0};
    std::vector<std::string> m_HeldKeys;
    std::vector<std::string> m_PressedKeys;
    std::vector<std::string> m_ReleasedKeys;
    std::vector<Keystroke> m_Keystrokes;
    Ref<const Object> m_KeyOwner;
    glm::vec2 m_Stick{0};
    bool m_LettersSteer = true;
};

}  // namespace qv
