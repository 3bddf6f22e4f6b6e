#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace qv {

class Label;

/// One line of typed text. A tap starts the typing; Return or a tap elsewhere ends it.
class TextField final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { ShowText(); }
    void OnDisable() override;
    void OnUpdate() override;

    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text, bool notify = true);
    bool IsTyping() const { return m_IsTyping; }

    Signal<std::string> m_OnValueChanged;
    Signal<std::string> m_OnEndEdit;

private:
    void OnClick() override { m_IsTyping = true; }
    void ReadKeys();
    void Append(const std::string& typed);
    void EndTyping();
    void ShowText();

    std::string m_Text;
    int m_MaxLength = 32;
    bool m_IsMasked = false;
    /// The only characters that can be typed; empty allows all.
    std::string m_Allowed;
    Ref<Label> m_Label;
    Ref<Node> m_Placeholder;
    Ref<Node> m_Caret;

    bool m_IsTyping = false;
};

}  // namespace qv
