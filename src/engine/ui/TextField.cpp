/*
 * Edits one line of text from the frame's keystrokes while m_IsTyping is set. A click sets it;
 * EndTyping and OnDisable clear it, the latter without firing m_OnEndEdit. Typed changes go
 * through SetText, which redraws the label before telling listeners. m_Label must be set, while
 * the placeholder and the caret may be left out.
 */
#include "engine/ui/TextField.h"

#include "engine/platform/Input.h"
#include "engine/render/flat/Unicode.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace qv {

namespace {

constexpr char32_t MASK = U'•';
constexpr double BLINK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("m_Text", m_Text);
    fields("m_MaxLength", m_MaxLength);
    fields("m_IsMasked", m_IsMasked);
    fields("m_Allowed", m_Allowed);
    fields("m_Label", m_Label);
    fields("m_Placeholder", m_Placeholder);
    fields("m_Caret", m_Caret);
}

void TextField::OnDisable() {
    Control::OnDisable();
    m_IsTyping = false;
}

void TextField::OnUpdate() {
    if (m_IsTyping) ReadKeys();
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !m_IsTyping);
    if (!m_Caret) return;
    // Shown for the first half of each second: visible at 7.3, hidden at 7.8.
    m_Caret->SetActive(m_IsTyping && std::fmod(Time::UnscaledNow(), BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (m_IsTyping) m_Caret->SetPosition(m_Label->Self().TransformPoint({m_Label->EndOfText(), 0}));
}

void TextField::SetText(const std::string& text, bool notify) {
    if (text == m_Text) return;
    m_Text = text;
    ShowText();
    if (notify) Announce(m_OnValueChanged, text);
}

void TextField::ReadKeys() {
    const Input& input = Engine::Get<Input>();
    for (const Keystroke& stroke : input.Keystrokes()) {
        // Keystrokes that follow Return in the same frame are dropped.
        if (stroke.key == "Return" || stroke.key == "Keypad Enter") return EndTyping();
        if (stroke.key == "Backspace" && !m_Text.empty()) {
            // Decoding first removes a whole code point; popping a byte would cut a character such
            // as é in half.
            std::u32string characters = DecodeUtf8(m_Text);
            characters.pop_back();
            SetText(EncodeUtf8(characters));
        }
        if (!stroke.text.empty()) Append(stroke.text);
    }
    if (input.WasPointerPressed() && !GetRect()->WorldRect().Contains(Canvas::FromWindow(input.PointerPosition()))) {
        EndTyping();
    }
}

void TextField::Append(const std::string& typed) {
    const std::u32string allowed = DecodeUtf8(m_Allowed);
    std::u32string characters = DecodeUtf8(m_Text);
    for (char32_t character : DecodeUtf8(typed)) {
        // With no list, only control characters below the space, such as a tab, are refused.
        const bool isAllowed = allowed.empty() ? character >= U' ' : allowed.find(character) != std::u32string::npos;
        // The limit counts code points, not bytes, and does not shorten a text that SetText made
        // longer.
        if (isAllowed && std::ssize(characters) < m_MaxLength) characters += character;
    }
    SetText(EncodeUtf8(characters));
}

void TextField::EndTyping() {
    m_IsTyping = false;
    m_OnEndEdit(m_Text);
}

void TextField::ShowText() {
    // Shows one mask per code point; m_Text and what listeners receive stay unmasked.
    m_Label->SetPlainText(m_IsMasked ? EncodeUtf8(std::u32string(DecodeUtf8(m_Text).size(), MASK)) : m_Text);
}

}  // namespace qv
