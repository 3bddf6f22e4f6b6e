#pragma once

#include <string>
#include <vector>

#include "data/items/ItemPackage.h"
#include "engine/scene/Template.h"

namespace qv {

class Button;
class Label;

/// Shows what the player has just received, one entry after another, and destroys itself when dismissed.
class PanelReward final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTitle(const std::string& title);
    /// `state` false shows the failure view instead.
    void StartShow(std::vector<ItemPackage> ipkg, bool state, int VIP);

private:
    Routine Show(std::vector<ItemPackage> ipkg);
    void CreateSpriteByItem(const ItemPackage& item);

    Template ItemReward;
    Ref<Node> Parent;
    Ref<Button> Back, OK, OKFailure;
    Ref<Label> Title;
    Ref<Node> m_VIPPanel;
    Ref<Label> m_VIPPoint;
    Ref<Node> PanelSuccess, PanelFailure;
};

}  // namespace qv
