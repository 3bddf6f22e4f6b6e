#pragma once

#include "engine/scene/Component.h"

namespace qv {

enum class TabState { Active = 0, InActive = 1 };

/// A page of the main menu. It skips its per-frame work while it is not the selected tab.
class UITab : public Component {
public:
    virtual void Setup() { tabState = TabState::Active; }
    virtual void Deactive() { tabState = TabState::InActive; }

    TabState tabState = TabState::InActive;
};

}  // namespace qv
