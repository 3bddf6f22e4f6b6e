#pragma once

#include "engine/scene/Node.h"

namespace qv {

class Label;

/// Keeps its node's label showing one game text in the player's language.
/// In a template, `"say": 2001` is short for it, and `"shout": 2001` for it in capitals.
class UIGameText final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void UpdateText();

    /// With 0 the label keeps the text of its template.
    int id = 0;

private:
    bool IsUppercase = false;
    Ref<Label> m_LabelText;
    Ref<Node> m_JapanFixedText;
    bool IsJapanFixed = false;
};

}  // namespace qv
