#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Label;

/// A small panel with a title and a text.
class UIToolTip final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowText(const std::string& title, const std::string& content);
    /// Pulls the panel, whose pivot is its centre, wholly onto the screen.
    void Setup();

private:
    Ref<Label> m_TipTitle;
    Ref<Label> m_TipContent;
};

}  // namespace qv
