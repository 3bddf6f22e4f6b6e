/*
 * Turns calls about the pointer, keys and stick into answers for one frame. Presses and releases
 * update lasting state, such as the held keys, and append to lists of this frame's events; the
 * queries read both. EndFrame empties the lists and the wheel, so it must run after the frame's
 * readers. While a key owner is set, IsKeyHeld, WasKeyPressed and WasKeyReleased answer false, and
 * so the keys drop out of Axes, although the lists go on filling.
 */
#include "engine/platform/Input.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace qv {
namespace {

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Contains(const std::vector<PointerEvent>& events, PointerEvent::Kind kind) {
    return std::any_of(events.begin(), events.end(), [kind](const PointerEvent& event) { return event.kind == kind; });
}

}  // namespace

bool Input::WasPointerPressed() const {
    return Contains(m_PointerEvents, PointerEvent::Kind::DOWN);
}

bool Input::WasPointerReleased() const {
    return Contains(m_PointerEvents, PointerEvent::Kind::UP);
}

bool Input::IsKeyHeld(std::string_view key) const {
    // A key that went down and up between two frames still counts for one.
    return (!m_KeyOwner && Contains(m_HeldKeys, key)) || WasKeyPressed(key);
}

bool Input::WasKeyPressed(std::string_view key) const {
    return !m_KeyOwner && Contains(m_PressedKeys, key);
}

bool Input::WasKeyReleased(std::string_view key) const {
    return !m_KeyOwner && Contains(m_ReleasedKeys, key);
}

bool Input::WasKeyStruck(std::string_view key) const {
    return Contains(m_PressedKeys, key);
}

glm::vec2 Input::Axes() const {
    const auto push = [this](std::string_view arrow, std::string_view letter) {
        return IsKeyHeld(arrow) || (m_LettersSteer && IsKeyHeld(letter)) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out to 0.
    const glm::vec2 keys(push("Right", "D") - push("Left", "A"), push("Up", "W") - push("Down", "S"));
    const glm::vec2 axes = keys + m_Stick;
    // Right and Up together give (1, 1), which is scaled to about (0.71, 0.71). A stick at (0.3,
    // 0) is divided by 1 and keeps its value, and at rest the 1 prevents a division by zero.
    return axes / std::max(1.0f, glm::length(axes));
}

void Input::PressPointer(glm::vec2 position) {
    m_PointerPosition = position;
    m_IsPointerHeld = true;
    m_PointerEvents.push_back({PointerEvent::Kind::DOWN, position});
}

void Input::MovePointer(glm::vec2 position) {
    m_PointerPosition = position;
    if (m_IsPointerHeld) m_PointerEvents.push_back({PointerEvent::Kind::MOVE, position});
}

void Input::ReleasePointer(glm::vec2 position) {
    m_PointerPosition = position;
    // An UP needs a DOWN before it, so ReleaseAll can call this with nothing held.
    if (m_IsPointerHeld) m_PointerEvents.push_back({PointerEvent::Kind::UP, position});
    m_IsPointerHeld = false;
}

void Input::PressKey(std::string_view key) {
    // Comes before the check for held keys, so that a repeat is still typed without counting as a
    // new press.
    m_Keystrokes.push_back({std::string(key), ""});
    if (Contains(m_HeldKeys, key)) return;
    m_HeldKeys.emplace_back(key);
    m_PressedKeys.emplace_back(key);
}

void Input::ReleaseKey(std::string_view key) {
    if (std::erase(m_HeldKeys, key) > 0) m_ReleasedKeys.emplace_back(key);
}

void Input::Type(std::string_view text) {
    m_Keystrokes.push_back({"", std::string(text)});
}

void Input::ReleaseAll() {
    ReleasePointer(m_PointerPosition);
    // Must precede the clear, so that each held key reports its release.
    m_ReleasedKeys.insert(m_ReleasedKeys.end(), m_HeldKeys.begin(), m_HeldKeys.end());
    m_HeldKeys.clear();
    m_Stick = glm::vec2(0);
}

void Input::EndFrame() {
    m_PointerEvents.clear();
    m_Wheel = glm::vec2(0);
    m_PressedKeys.clear();
    m_ReleasedKeys.clear();
    m_Keystrokes.clear();
}

}  // namespace qv
