/*
 * Declares a popup that is filled in two steps, figures by Setup and rewards by SetupRewards, and
 * that is left through OnHome or OnReplay.
 */
#pragma once

#include <vector>

#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class UICharacterProfile;
class UIEndgameRewards;

/// The defeat screen.
class PopupLoseLevel final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;

    // Reads the current match, so it has to run before that match is gone.
    void Setup();
    void SetupRewards(const std::vector<ItemPackage>& rewards);
    void OnHome();
    void OnReplay();

private:
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<UIEndgameRewards> m_UIEndgameRewards;
    Ref<Label> m_TextInstageEXP;
    Ref<Label> m_TextLevel;
};

}  // namespace qv
