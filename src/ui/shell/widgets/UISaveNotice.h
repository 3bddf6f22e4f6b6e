#pragma once

#include <vector>

#include "engine/platform/Store.h"
#include "engine/scene/Component.h"

namespace qv {

/// Tells the player, over every scene, that progress cannot be saved and why. It comes once when the store's writes
/// begin to fail and goes when one lands. It takes no presses, so play goes on beneath it.
class UISaveNotice final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Node> m_Banner;
    /// One line for each `StoreFault` from `NO_SPACE`, in order.
    std::vector<Ref<Node>> m_Reasons;
    StoreFault m_Shown = StoreFault::NONE;
};

}  // namespace qv
