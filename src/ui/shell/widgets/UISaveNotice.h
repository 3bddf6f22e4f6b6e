#pragma once

#include <vector>

#include "engine/platform/Store.h"
#include "engine/scene/Component.h"

namespace qv {

class CanvasGroup;

/// Tells the player, over every scene, that progress cannot be saved and why. The whole card comes when the store's
/// writes begin to fail and again when the reason changes; once read it folds to its icon, which stays until a write
/// lands. It takes no presses, so play goes on beneath it.
class UISaveNotice final : public Component {
public:
    /// How long the whole card stays, in unscaled seconds, before it folds.
    static constexpr double READ_SECONDS = 6;
    static constexpr float FOLD_SECONDS = 0.25f;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void Show(StoreFault fault);
    void Fold();

    Ref<Node> m_Banner;
    /// All of the banner but its icon.
    Ref<CanvasGroup> m_Card;
    /// One line for each `StoreFault` from `NO_SPACE`, in order.
    std::vector<Ref<Node>> m_Reasons;
    StoreFault m_Shown = StoreFault::NONE;
    double m_FoldsAt = 0;
    bool m_IsFolded = false;
};

}  // namespace qv
