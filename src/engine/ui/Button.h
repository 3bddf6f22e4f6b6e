#pragma once

#include "engine/ui/Control.h"

namespace qv {

/// Calls its listeners in the order in which they were added: `button->m_OnClick.Add(this, [this] { Play(); })`.
class Button : public Control {
public:
    Signal<> m_OnClick;

protected:
    void OnClick() override { Announce(m_OnClick); }
};

}  // namespace qv
